#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/image_data.h"
#include "engine/ui/pointer_handlers.h"

namespace gh {

/// A colour field the player presses or drags over to pick a paint: hue runs left to right,
/// and bottom to top the colour goes from dark through full to pale. Needs a RectTransform
/// and an Image on its object; the Image shows the field.
class ColorPicker final : public Component, public PointerDownHandler, public DragHandler {
public:
    /// The current colour: the starting colour the scene sets until the player picks one.
    glm::vec4 color{1.0f};

    /// The colour at a point of the field, u and v in 0..1 from the bottom left.
    static glm::vec4 ColorAt(float u, float v);
    /// The picture of the field (shared by every picker).
    static ImagePtr FieldImage();

    void Awake() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    const char* typeName() const override { return "ColorPicker"; }

private:
    void PickAt(glm::vec2 px);
};

}  // namespace gh
