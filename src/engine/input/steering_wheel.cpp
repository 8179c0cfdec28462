#include "engine/input/steering_wheel.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace gh {

namespace {
constexpr float kMinRadiusPx = 4.0f;  // angles near the centre are noise
}

float SteeringWheel::PointerAngle(glm::vec2 px) const {
    auto* rt = gameObject().GetComponent<RectTransform>();
    const glm::vec2 v = px - (rt ? rt->PivotOnScreen() : glm::vec2(0.0f));
    // Window y points down, so atan2 grows clockwise on screen.
    return glm::degrees(std::atan2(v.y, v.x));
}

void SteeringWheel::OnPointerDown(const PointerEvent& e) {
    if (held()) return;  // the finger that grabbed it keeps it
    pointer_ = e.pointerId;
    lastPointerAngle_ = PointerAngle(e.position);
}

void SteeringWheel::OnDrag(const PointerEvent& e) {
    if (e.pointerId != pointer_) return;
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (rt && glm::distance(e.position, rt->PivotOnScreen()) < kMinRadiusPx) return;
    const float a = PointerAngle(e.position);
    float d = std::remainder(a - lastPointerAngle_, 360.0f);
    lastPointerAngle_ = a;
    angle_ = std::clamp(angle_ + d, -maxAngle, maxAngle);
    Apply();
}

void SteeringWheel::OnPointerUp(const PointerEvent& e) {
    if (e.pointerId == pointer_) pointer_ = kNone;
}

void SteeringWheel::Update() {
    if (held()) return;
    if (angle_ == 0.0f) {
        ShowTurn(VirtualInput::Get(engine(), registry).GetExcept(axis, this) * maxAngle);
        return;
    }
    // Unscaled: the wheel lets go the same way while the game is paused.
    angle_ = angle_ > 0.0f ? std::max(0.0f, angle_ - returnSpeed * time().unscaledDeltaTime)
                           : std::min(0.0f, angle_ + returnSpeed * time().unscaledDeltaTime);
    Apply();
}

void SteeringWheel::ShowTurn(float clockwiseDegrees) {
    transform().localRotation = glm::angleAxis(glm::radians(-clockwiseDegrees), glm::vec3(0, 0, 1));
}

void SteeringWheel::Apply() {
    ShowTurn(angle_);
    VirtualAxes& axes = VirtualInput::Get(engine(), registry);
    if (angle_ == 0.0f && !held())
        axes.Clear(axis, this);
    else
        axes.Set(axis, this, value());
}

void SteeringWheel::OnDisable() {
    // Hidden (controller switch, empty tank): the axis must not stay turned.
    pointer_ = kNone;
    angle_ = 0.0f;
    Apply();
}

void SteeringWheel::OnDestroy() {
    VirtualInput::Get(engine(), registry).ClearSource(this);
}

}  // namespace gh
