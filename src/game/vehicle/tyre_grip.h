#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/wheel_collider.h"

namespace gh {

/// Sits beside a WheelCollider and scales its friction by the SurfaceGrip of the ground
/// it stood on in the last step (a step late, which the tyre never notices).
class TyreGrip : public Component {
public:
    void Awake() override;
    void FixedUpdate() override;

    /// Grip in effect this step.
    float grip() const { return grip_; }

private:
    Ref<WheelCollider> wheel_;
    float baseForward_ = 1.0f;
    float baseSideways_ = 1.0f;
    float grip_ = 1.0f;
};

}  // namespace gh
