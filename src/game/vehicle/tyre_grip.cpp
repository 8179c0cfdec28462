/*
 * Scales one wheel's tyre friction by the ground under it. Awake keeps the wheel's starting
 * stiffness, and every FixedUpdate multiplies those base values afresh, so grip never compounds
 * from step to step.
 */
#include "game/vehicle/tyre_grip.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/vehicle/surface_grip.h"

namespace gh {

void TyreGrip::Awake() {
    wheel_ = gameObject().GetComponent<WheelCollider>();
    if (WheelCollider* wheel = wheel_.get()) {
        baseForward_ = wheel->forwardFriction.stiffness;
        baseSideways_ = wheel->sidewaysFriction.stiffness;
    }
}

void TyreGrip::FixedUpdate() {
    WheelCollider* wheel = wheel_.get();
    if (!wheel) return;
    WheelHit hit;
    // In the air, or on ground without a SurfaceGrip, the base friction returns.
    float grip = 1.0f;
    if (wheel->GetGroundHit(hit) && hit.collider)
        if (auto* surface = hit.collider->gameObject().GetComponent<SurfaceGrip>())
            grip = surface->grip;
    grip_ = grip;
    wheel->forwardFriction.stiffness = baseForward_ * grip;
    wheel->sidewaysFriction.stiffness = baseSideways_ * grip;
}

}  // namespace gh
