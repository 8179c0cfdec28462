#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/ui_draw_list.h"

namespace gh {

class RectTransform;
class TextRasterizer;

/// What a graphic needs to turn itself into draw commands.
struct UiEmitContext {
    const RectTransform& rect;
    float alpha = 1.0f;              ///< product of the enclosing opacity groups
    TextRasterizer* text = nullptr;  ///< null headless: text keeps its string only
};

/// Base of everything the UI draws. Needs a RectTransform on the same object (one is
/// treated as stretched over the parent when missing).
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    /// Hit by pointers (and so blocks what lies below it).
    bool raycastTarget = true;
    /// Run-time tint set by controls (a button's pressed look); multiplies color.
    glm::vec4 stateTint{1.0f};

    /// Appends this graphic's quads, back to front.
    virtual void Emit(const UiEmitContext& ctx, UiDrawList& out) = 0;

protected:
    /// The base quad of this element: its rectangle, rotation and pivot in window pixels.
    static UiDrawCmd BaseCmd(const UiEmitContext& ctx, glm::vec4 color);
};

}  // namespace gh
