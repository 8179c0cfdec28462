/*
 * Keeps the playing state of a source and its one-shots on the frame clock and drives voices of
 * the audio system alongside it. Starting a sound records a position and a start frame and asks
 * for a voice; Update moves the positions on and ends what has run out. A voice number of 0 means
 * nothing sounds on the device, while the timing goes on just the same. Disabling or destroying
 * the source stops the main clip and the one-shots alike.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace gh {

AudioSystem* AudioSource::system() {
    // Only a found system is cached. While there is none, each call asks again, so one installed
    // later is still picked up.
    if (!system_) system_ = engine().system<AudioSystem>();
    return system_;
}

void AudioSource::Play() {
    if (!clip || clip->sampleCount() == 0) {
        Log::Warn(describe() + ": Play without a clip");
        return;
    }
    // An inactive source makes no sound and keeps no playing state (it would never end:
    // its Update does not run); activation plays it again when playOnAwake is set.
    if (!isActiveAndEnabled()) return;
    // The old voice is released before its number is overwritten; otherwise a restart would leave
    // it sounding with no handle to stop it.
    if (voice_ && system_) system_->StopVoice(voice_);
    voice_ = 0;
    playing_ = true;
    paused_ = false;
    position_ = 0.0f;
    // Update skips this frame, since its frame time passed before the sound began.
    startFrame_ = time().frameCount;
    if (AudioSystem* s = system()) voice_ = s->StartVoice(*this, clip, loop, 1.0f, 0.0f);
}

void AudioSource::Stop() {
    if (voice_ && system_) system_->StopVoice(voice_);
    voice_ = 0;
    playing_ = false;
    paused_ = false;
    position_ = 0.0f;
}

void AudioSource::Pause() {
    // Only the main clip pauses; one-shots play on. The position is kept for UnPause.
    if (!playing_ || paused_) return;
    paused_ = true;
    if (voice_ && system_) system_->PauseVoice(voice_, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // Marks the resuming frame as a start frame too, so time spent paused is not added to the
    // position.
    startFrame_ = time().frameCount;
    if (voice_ && system_) system_->PauseVoice(voice_, false);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!oneShot || oneShot->sampleCount() == 0) {
        Log::Warn(describe() + ": PlayOneShot without a clip");
        return;
    }
    if (!isActiveAndEnabled()) return;  // an inactive source makes no sound at all
    uint32_t voice = 0;
    if (AudioSystem* s = system()) voice = s->StartVoice(*this, oneShot, false, volumeScale, 0.0f);
    // The entry is stored even when no voice was given, so the one-shot still counts as playing
    // for its full length. The clip is moved only here, after StartVoice has used it.
    oneShots_.push_back({std::move(oneShot), volumeScale, 0.0f, voice, time().frameCount});
}

AudioSource* AudioSource::PlayClipAtPoint(Engine& engine, AudioClipPtr clip,
                                          const glm::vec3& position, float volume) {
    // An empty clip gets past this check: Play then only warns, and the next Update removes the
    // holder because nothing is playing.
    if (!clip || !engine.hasActiveScene()) return nullptr;
    GameObject& holder = engine.activeScene().CreateObject("One shot audio");
    holder.transform().setPosition(position);
    AudioSource& source = holder.AddComponent<AudioSource>();
    // Set after AddComponent ran OnEnable; in a scene not yet live, activation plays it.
    source.clip = std::move(clip);
    source.volume = volume;
    source.spatialBlend = 1.0f;
    // Update destroys the holder once the clip has ended, so the returned pointer must not be kept
    // beyond that.
    source.destroyWhenDone_ = true;
    source.Play();
    return &source;
}

void AudioSource::Awake() {
    system();
}

void AudioSource::OnEnable() {
    // Runs on each activation, so a source switched off and on again starts its clip from the
    // beginning.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Stop covers only the main clip, so the one-shots need their own call.
    Stop();
    StopOneShots();
}

void AudioSource::OnDestroy() {
    Stop();
    StopOneShots();
}

bool AudioSource::Advance(float& position, const AudioClip& c, bool looping, float dt) const {
    const float length = c.length();
    // At pitch 2 a frame of 0.02 s moves the position 0.04 s, so a 2 s clip ends after about 50
    // frames. A negative pitch counts as 0: the position stands still and the clip does not end.
    position += dt * std::max(pitch, 0.0f);
    if (looping) {
        // The remainder keeps the overshoot: 2.03 s into a 2 s loop continues at 0.03 s rather
        // than at 0.
        position = std::fmod(position, length);
        return true;
    }
    return position < length;
}

void AudioSource::Update() {
    const Time& t = time();
    const float dt = t.unscaledDeltaTime;
    // The clip and loop fields are read afresh each frame, so clip must not be cleared while
    // playing. The start-frame test comes before Advance because Advance changes the position.
    if (playing_ && !paused_ && t.frameCount != startFrame_ && !Advance(position_, *clip, loop, dt))
        Stop();
    for (auto it = oneShots_.begin(); it != oneShots_.end();) {
        if (t.frameCount != it->startFrame && !Advance(it->position, *it->clip, false, dt)) {
            if (it->voice && system_) system_->StopVoice(it->voice);
            // erase returns the entry after the removed one, so the iterator steps forward only in
            // the other branch.
            it = oneShots_.erase(it);
        } else {
            ++it;
        }
    }
    // Tested after both passes, so the holder goes in the same frame its last sound ends. A paused
    // clip still has playing_ set and keeps it alive.
    if (destroyWhenDone_ && !playing_ && oneShots_.empty()) gameObject().Destroy();
}

void AudioSource::StopOneShots() {
    if (system_)
        for (const OneShot& s : oneShots_)
            if (s.voice) system_->StopVoice(s.voice);
    oneShots_.clear();
}

void AudioSource::ForgetVoices() {
    // Clearing the pointer as well keeps a later Stop from calling into the old system. Positions
    // and playing flags stay, so sounds still end on time, unheard.
    system_ = nullptr;
    voice_ = 0;
    for (OneShot& s : oneShots_) s.voice = 0;
}

}  // namespace gh
