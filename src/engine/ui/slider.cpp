/*
 * Keeps a clamped value and mirrors it into the anchors of the fill and handle. Pointer presses
 * and drags go through SetFromPointer to SetValue, the one path that notifies.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace gh {

void Slider::Awake() {
    UpdateVisuals();
}

// An empty or reversed range gives 0, which avoids dividing by zero.
float Slider::normalizedValue() const {
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetValue(float v) {
    const float old = value_;
    SetValueWithoutNotify(v);
    // Compares the value after clamping and rounding, so a drag within one whole step stays
    // silent.
    if (value_ != old && onValueChanged) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    value_ = v;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

void Slider::OnPointerDown(const PointerEvent& e) {
    SetFromPointer(e.position);
}
void Slider::OnDrag(const PointerEvent& e) {
    SetFromPointer(e.position);
}

void Slider::SetFromPointer(glm::vec2 px) {
    if (!interactable) return;
    // The track is the fill's parent when there is one, else the slider itself.
    RectTransform* track = nullptr;
    // The fill itself cannot serve as the track, since its width changes with the value.
    if (RectTransform* fill = fillRect.get())
        if (GameObject* p = fill->gameObject().parent()) track = p->GetComponent<RectTransform>();
    if (!track) track = gameObject().GetComponent<RectTransform>();
    if (!track) return;
    const UiRect& r = track->rect();
    if (r.size().x <= 0.0f) return;
    // On a track from -100 to 100, local x 50 gives 150 / 200 = 0.75, which is 7.5 in a range of 0
    // to 10.
    const float t = (track->ScreenToLocal(px).x - r.min.x) / r.size().x;
    SetValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue));
}

}  // namespace gh
