#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace gh {

/// Tyre smoke, skid sound and skid trail of one wheel. Sits on the wheel's object beside
/// its WheelCollider. This keeps the state; what the player sees and hears comes through
/// the hooks, which the render and audio layers fill in (all may stay empty headless).
class WheelEffects : public Component {
public:
    /// One puff of smoke at the contact point; starts a skid trail if none runs.
    void EmitTyreSmoke();
    void PlaySkidSound();
    void StopSkidSound();
    /// The current skid mark stops growing.
    void EndSkidTrail();

    /// True from PlaySkidSound to StopSkidSound.
    bool PlayingAudio() const { return playingAudio_; }
    /// True while a skid trail grows behind the wheel.
    bool skidding() const { return skidding_; }
    /// Puffs emitted so far (tests and telemetry).
    int smokePuffs() const { return smokePuffs_; }

    std::function<void(const glm::vec3& point)> onSmokePuff;
    std::function<void(const glm::vec3& point)> onTrailStart;
    std::function<void()> onTrailEnd;
    std::function<void(bool playing)> onSkidSound;

private:
    glm::vec3 ContactPoint() const;

    bool playingAudio_ = false;
    bool skidding_ = false;
    int smokePuffs_ = 0;
};

}  // namespace gh
