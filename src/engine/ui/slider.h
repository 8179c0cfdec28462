#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace gh {

/// A value between minValue and maxValue shown by a fill bar (and an optional handle),
/// left to right. Dragging it sets the value when interactable.
class Slider : public Component, public PointerDownHandler, public DragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    /// Stretched from the left of its parent to the value's share (its anchorMax.x moves).
    Ref<RectTransform> fillRect;
    /// Anchored at the value's share along its parent.
    Ref<RectTransform> handleRect;
    /// Called when the value changes.
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    /// Clamps (and rounds when wholeNumbers), moves the fill and handle, notifies on change.
    void SetValue(float v);
    /// Sets the value without calling onValueChanged.
    void SetValueWithoutNotify(float v);
    /// The value as a share 0..1 of the range.
    float normalizedValue() const;

    void Awake() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    const char* typeName() const override { return "Slider"; }

private:
    void SetFromPointer(glm::vec2 px);
    void UpdateVisuals();
    float value_ = 0.0f;
};

}  // namespace gh
