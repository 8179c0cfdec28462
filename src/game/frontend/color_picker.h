#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/image_data.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handlers.h"

namespace gh {

class GameObject;

/// A colour field the player presses or drags over to pick a paint: hue runs left to right,
/// and bottom to top the colour goes from dark through full to pale. Needs a RectTransform
/// and an Image on its object; the Image shows the field.
class ColorPicker final : public Component, public PointerDownHandler, public DragHandler {
public:
    /// The current colour: the starting colour the scene sets until the player picks one.
    glm::vec4 color{1.0f};
    /// Optional: a mark on the field, a child anchored at its centre, that stands where the
    /// current colour is (for the starting colour, where the field comes nearest to it).
    Ref<GameObject> marker;

    /// The colour at a point of the field, u and v in 0..1 from the bottom left.
    static glm::vec4 ColorAt(float u, float v);
    /// The picture of the field (shared by every picker).
    static ImagePtr FieldImage();

    void Awake() override;
    void Start() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    const char* typeName() const override { return "ColorPicker"; }

    /// The point of the field (u, v in 0..1) whose colour comes nearest to `c`.
    static glm::vec2 NearestPoint(const glm::vec4& c);

private:
    void PickAt(glm::vec2 px);
    void PlaceMarker(glm::vec2 uv);
};

}  // namespace gh
