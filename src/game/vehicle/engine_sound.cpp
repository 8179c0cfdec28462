/*
 * Turns revs and accelerator, both held to 0..1, into a target pitch and gain, then eases a
 * looping source toward them each frame. Awake has to find or add that source first, since Update
 * does nothing without one.
 */
#include "game/vehicle/engine_sound.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "game/content/clip_library.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace gh {

void EngineSound::setRevs(float revs) {
    revs_ = std::clamp(revs, 0.0f, 1.0f);
}
void EngineSound::setAccel(float accel) {
    accel_ = std::clamp(accel, 0.0f, 1.0f);
}

float EngineSound::targetPitch() const {
    return idlePitch + (maxPitch - idlePitch) * revs_ + accelPitch * accel_;
}

float EngineSound::targetVolume() const {
    // Throttle matters as much as speed: a truck pulling hard at low revs is loud.
    const float load =
        std::clamp(0.55f * revs_ + 0.45f * accel_ + 0.3f * revs_ * accel_, 0.0f, 1.0f);
    // With the default gains, revs 0.2 at full throttle give load 0.11 + 0.45 + 0.06 = 0.62 and
    // gain 0.66. At full revs the load reaches its clamp of 1 from throttle 0.6.
    return idleVolume + (maxVolume - idleVolume) * load;
}

void EngineSound::Awake() {
    AudioSource* source = gameObject().GetComponent<AudioSource>();
    if (!source) source = &gameObject().AddComponent<AudioSource>();
    source_ = source;
    if (!source->clip) source->clip = ClipLibrary::Get(engine(), ClipLibrary::kEngine);
    source->loop = true;
    if (source->playOnAwake && !source->isPlaying() && source->isActiveAndEnabled()) source->Play();
}

void EngineSound::Update() {
    AudioSource* source = source_.get();
    if (!source) return;
    if (revsSource) setRevs(revsSource());
    if (accelSource) setAccel(accelSource());
    const float pitch = targetPitch();
    const float volume = targetVolume();
    if (!primed_) {
        source->pitch = pitch;
        source->volume = volume;
        primed_ = true;
        return;
    }
    // Frame-rate independent easing toward the target.
    const float k = 1.0f - std::exp(-response * time().deltaTime);
    source->pitch += (pitch - source->pitch) * k;
    source->volume += (volume - source->volume) * k;
}

}  // namespace gh
