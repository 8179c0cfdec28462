#pragma once
#include <string>

#include "engine/ui/graphic.h"

namespace gh {

/// Where text sits inside its rectangle.
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// A string drawn with the UI font. It is rasterised at its final pixel size (font size x
/// canvas scale x element scale), so it stays crisp at any window size; rasters are cached
/// per string and size. Text is not hit by pointers unless raycastTarget is set.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 32.0f;  ///< reference units (line height)
    TextAlign alignment = TextAlign::MiddleCenter;
    bool bold = false;
    /// Wraps at the rectangle's width; explicit newlines always break.
    bool wrap = true;
    /// A dark rim around the glyphs, for reading over the 3D view; 0 turns it off.
    float outlineWidth = 0.0f;  ///< reference units
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.85f};
    /// A drop shadow, offset in reference units (x right, y up); zero turns it off.
    glm::vec2 shadowOffset{0.0f};
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.5f};

    void Emit(const UiEmitContext& ctx, UiDrawList& out) override;
    const char* typeName() const override { return "Text"; }
};

}  // namespace gh
