#pragma once
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/input/virtual_axes.h"
#include "engine/ui/pointer_handlers.h"

namespace gh {

/// An on-screen steering wheel: drag around its centre to turn, and it springs back when
/// let go. Writes axis (default "Horizontal") = wheel angle / maxAngle, -1..1, positive
/// when turned clockwise (right). Put it on the object with the wheel Image: the object's
/// Transform rotates with the wheel. Only the finger that grabbed it turns it. While no
/// finger holds it and it stands straight, it shows the turn that other sources (the keys,
/// a pad's stick) give the axis, without writing any of its own.
class SteeringWheel : public Component,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public DragHandler {
public:
    std::string axis = "Horizontal";
    AxisRegistry registry = AxisRegistry::Primary;
    /// Degrees of turn for full lock.
    float maxAngle = 200.0f;
    /// Degrees per second it turns back when released (unscaled time: works while paused).
    float returnSpeed = 400.0f;

    /// Clockwise degrees, -maxAngle..maxAngle.
    float angle() const { return angle_; }
    bool held() const { return pointer_ != kNone; }
    float value() const { return maxAngle > 0.0f ? angle_ / maxAngle : 0.0f; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    const char* typeName() const override { return "SteeringWheel"; }

private:
    static constexpr int64_t kNone = INT64_MIN;
    float PointerAngle(glm::vec2 px) const;
    void Apply();
    void ShowTurn(float clockwiseDegrees);
    int64_t pointer_ = kNone;
    float lastPointerAngle_ = 0.0f;
    float angle_ = 0.0f;
};

}  // namespace gh
