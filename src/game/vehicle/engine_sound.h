#pragma once
#include <functional>

#include "engine/core/component.h"

namespace gh {

class AudioSource;

/// A vehicle's engine note: drives the AudioSource on the same object (added if missing)
/// with the engine loop, its pitch following revs and its gain following revs and the
/// accelerator. The vehicle sets the inputs each frame, or hands over functions to read.
class EngineSound final : public Component {
public:
    float idlePitch = 0.6f;    ///< pitch at revs 0
    float maxPitch = 1.9f;     ///< pitch at revs 1
    float accelPitch = 0.08f;  ///< extra pitch under full throttle (engine under load)
    float idleVolume = 0.35f;  ///< gain at revs 0, off throttle
    float maxVolume = 0.85f;   ///< gain at revs 1, full throttle
    float response = 12.0f;    ///< 1/s: how fast pitch and gain follow (no zipper noise)

    /// Engine speed 0..1 (clamped).
    void setRevs(float revs);
    /// Accelerator 0..1 (clamped).
    void setAccel(float accel);
    /// When set, read every frame instead of the values given to the setters.
    std::function<float()> revsSource;
    std::function<float()> accelSource;

    float revs() const { return revs_; }
    float accel() const { return accel_; }
    /// The pitch and gain the inputs ask for, before smoothing.
    float targetPitch() const;
    float targetVolume() const;
    AudioSource* source() const { return source_.get(); }

    void Awake() override;
    void Update() override;
    const char* typeName() const override { return "EngineSound"; }

private:
    Ref<AudioSource> source_;
    float revs_ = 0.0f;
    float accel_ = 0.0f;
    bool primed_ = false;  // first update jumps straight to the target
};

}  // namespace gh
