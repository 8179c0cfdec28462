/*
 * Keeps the smoke, trail and sound state of one wheel and reports changes through optional hooks,
 * giving smoke and trail starts the wheel's ground contact point.
 */
#include "game/vehicle/wheel_effects.h"

#include "engine/core/game_object.h"
#include "engine/physics/wheel_collider.h"

namespace gh {

glm::vec3 WheelEffects::ContactPoint() const {
    if (WheelCollider* wheel = gameObject().GetComponent<WheelCollider>()) {
        WheelHit hit;
        if (wheel->GetGroundHit(hit)) return hit.point;
    }
    // Without ground contact the object's own position stands in.
    return transform().position();
}

void WheelEffects::EmitTyreSmoke() {
    const glm::vec3 point = ContactPoint();
    ++smokePuffs_;
    if (onSmokePuff) onSmokePuff(point);
    // Further puffs in the same skid do not restart the trail; EndSkidTrail rearms it.
    if (!skidding_) {
        skidding_ = true;
        if (onTrailStart) onTrailStart(point);
    }
}

void WheelEffects::PlaySkidSound() {
    playingAudio_ = true;
    if (onSkidSound) onSkidSound(true);
}

void WheelEffects::StopSkidSound() {
    playingAudio_ = false;
    if (onSkidSound) onSkidSound(false);
}

void WheelEffects::EndSkidTrail() {
    if (!skidding_) return;
    skidding_ = false;
    if (onTrailEnd) onTrailEnd();
}

}  // namespace gh
