#include "engine/audio/audio_system.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace gh {

namespace {
// Enough for a truck's engine and skids, the music and a burst of pickups; past this a
// new sound stays silent (its state still runs) rather than cutting another off.
constexpr size_t kMaxVoices = 48;
constexpr uint32_t kIndexBits = 8;
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;
}  // namespace

struct AudioSystem::Impl {
    struct Slot {
        ALuint source = 0;
        uint32_t generation = 0;
        bool used = false;
        bool paused = false;
        Ref<AudioSource> owner;
        AudioClipPtr clip;
        float volumeScale = 1.0f;
    };
    struct Buffer {
        AudioClipPtr clip;
        ALuint buffer = 0;
    };
    struct Listener {
        glm::vec3 position{0.0f};
        glm::vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool suspended = false;
    std::vector<Slot> slots;
    std::unordered_map<uint64_t, Buffer> buffers;  // by clip id
    Listener listener;
    Ref<AudioListener> ear;  // found again only when it goes away or off

    bool current() const { return context && alcMakeContextCurrent(context); }

    Slot* find(uint32_t voice) {
        const uint32_t index = (voice & kIndexMask) - 1;
        if (voice == 0 || index >= slots.size()) return nullptr;
        Slot& s = slots[index];
        return (s.used && s.generation == (voice >> kIndexBits)) ? &s : nullptr;
    }

    ALuint bufferFor(const AudioClipPtr& clip) {
        auto it = buffers.find(clip->id());
        if (it != buffers.end()) return it->second.buffer;
        ALuint b = 0;
        alGenBuffers(1, &b);
        alBufferData(b, AL_FORMAT_MONO16, clip->samples().data(),
                     static_cast<ALsizei>(clip->sampleCount() * sizeof(int16_t)),
                     clip->sampleRate());
        if (alGetError() != AL_NO_ERROR) {
            if (alIsBuffer(b)) alDeleteBuffers(1, &b);
            return 0;
        }
        buffers.emplace(clip->id(), Buffer{clip, b});
        return b;
    }

    Slot* freeSlot() {
        for (Slot& s : slots)
            if (!s.used) return &s;
        if (slots.size() >= kMaxVoices) return nullptr;
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return nullptr;
        // Positions are given relative to the listener (see apply), so the device's own
        // listener never moves.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_ROLLOFF_FACTOR, 1.0f);
        Slot& slot = slots.emplace_back();
        slot.source = source;
        return &slot;
    }

    void release(Slot& s) {
        alSourceStop(s.source);
        alSourcei(s.source, AL_BUFFER, 0);
        s.used = false;
        s.paused = false;
        s.owner = nullptr;
        s.clip.reset();
        ++s.generation;
    }

    // Mirrors the owner's settings onto the device source.
    void apply(Slot& s, const AudioSource& owner, float master) {
        const float gain =
            owner.mute ? 0.0f : std::max(0.0f, owner.volume * s.volumeScale * master);
        alSourcef(s.source, AL_GAIN, gain);
        alSourcef(s.source, AL_PITCH, std::clamp(owner.pitch, 0.01f, 8.0f));
        alSourcef(s.source, AL_REFERENCE_DISTANCE, std::max(owner.minDistance, 0.01f));
        alSourcef(s.source, AL_MAX_DISTANCE, std::max(owner.maxDistance, owner.minDistance));
        // Blend 0 sits on the listener (flat, no fall-off); blend 1 at the object. Between,
        // the offset shrinks, which narrows the panning and the fall-off together. The
        // game's frame is x right, y up, z forward; the device's listener looks down -z.
        const float blend = std::clamp(owner.spatialBlend, 0.0f, 1.0f);
        const glm::vec3 d = (owner.transform().position() - listener.position) * blend;
        alSource3f(s.source, AL_POSITION, glm::dot(d, listener.right), glm::dot(d, listener.up),
                   -glm::dot(d, listener.forward));
    }
};

AudioSystem::AudioSystem(Output output) : impl_(std::make_unique<Impl>()) {
    if (output != Output::Device) return;
    impl_->device = alcOpenDevice(nullptr);
    if (impl_->device) impl_->context = alcCreateContext(impl_->device, nullptr);
    if (!impl_->context || !alcMakeContextCurrent(impl_->context)) {
        if (impl_->context) alcDestroyContext(impl_->context);
        if (impl_->device) alcCloseDevice(impl_->device);
        impl_->context = nullptr;
        impl_->device = nullptr;
        Log::Write("audio: no sound device, running silent");
        return;
    }
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    // Doppler off: chase cameras jump when switched and would make everything warble.
    alDopplerFactor(0.0f);
}

AudioSystem::~AudioSystem() {
    for (Impl::Slot& s : impl_->slots)
        if (AudioSource* owner = s.owner.get()) owner->ForgetVoices();
    if (!impl_->current()) return;
    for (Impl::Slot& s : impl_->slots) {
        alSourceStop(s.source);
        alDeleteSources(1, &s.source);
    }
    for (auto& [id, b] : impl_->buffers) alDeleteBuffers(1, &b.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(impl_->context);
    alcCloseDevice(impl_->device);
}

AudioSystem& AudioSystem::Install(Engine& engine) {
    if (AudioSystem* existing = engine.system<AudioSystem>()) return *existing;
    return engine.addSystem(
        std::make_unique<AudioSystem>(engine.headless ? Output::Silent : Output::Device));
}

bool AudioSystem::hasDevice() const {
    return impl_->context != nullptr;
}

uint32_t AudioSystem::StartVoice(AudioSource& owner, const AudioClipPtr& clip, bool looping,
                                 float volumeScale, float offsetSeconds) {
    if (!clip || clip->sampleCount() == 0 || !impl_->current()) return 0;
    const ALuint buffer = impl_->bufferFor(clip);
    Impl::Slot* s = buffer ? impl_->freeSlot() : nullptr;
    if (!s) return 0;
    s->used = true;
    s->owner = &owner;
    s->clip = clip;
    s->volumeScale = volumeScale;
    alSourcei(s->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(s->source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    alSourcef(s->source, AL_SEC_OFFSET, offsetSeconds);
    impl_->apply(*s, owner, masterVolume);
    alSourcePlay(s->source);
    const auto index = static_cast<uint32_t>(s - impl_->slots.data());
    return (s->generation << kIndexBits) | (index + 1);
}

void AudioSystem::StopVoice(uint32_t voice) {
    if (!impl_->current()) return;
    if (Impl::Slot* s = impl_->find(voice)) impl_->release(*s);
}

void AudioSystem::PauseVoice(uint32_t voice, bool paused) {
    if (!impl_->current()) return;
    Impl::Slot* s = impl_->find(voice);
    if (!s || s->paused == paused) return;
    s->paused = paused;
    if (paused)
        alSourcePause(s->source);
    else
        alSourcePlay(s->source);
}

int AudioSystem::voicesInUse() const {
    return static_cast<int>(std::count_if(impl_->slots.begin(), impl_->slots.end(),
                                          [](const Impl::Slot& s) { return s.used; }));
}

void AudioSystem::Draw(Engine& engine) {
    if (!impl_->current()) return;
    // The listener is read here, after the cameras moved in the late update.
    Impl::Listener& l = impl_->listener;
    if (!impl_->ear || !impl_->ear->isActiveAndEnabled()) impl_->ear = engine.FindObjectOfType<AudioListener>();
    if (const AudioListener* ear = impl_->ear.get()) {
        const Transform& t = ear->transform();
        l = {t.position(), t.right(), t.up(), t.forward()};
    }
    for (Impl::Slot& s : impl_->slots) {
        if (!s.used) continue;
        AudioSource* owner = s.owner.get();
        ALint state = AL_STOPPED;
        alGetSourcei(s.source, AL_SOURCE_STATE, &state);
        // A clip that ran out on the device frees its voice; the source's own clock
        // decides when it stops playing, a frame or so either way.
        if (!owner || (state == AL_STOPPED && !s.paused)) {
            impl_->release(s);
            continue;
        }
        impl_->apply(s, *owner, masterVolume);
    }
}

bool AudioSystem::suspended() const { return impl_->suspended; }

void AudioSystem::SetBackground(Engine&, bool background) {
    if (background == impl_->suspended) return;
    impl_->suspended = background;
    if (!impl_->current()) return;
    // Silence covers voices started meanwhile too; a device that can pause also stops its
    // mixing thread, which a phone in the background should not keep running.
    alListenerf(AL_GAIN, background ? 0.0f : 1.0f);
    if (!alcIsExtensionPresent(impl_->device, "ALC_SOFT_pause_device")) return;
    const char* name = background ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
    if (auto fn = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(impl_->device, name)))
        fn(impl_->device);
}

void AudioSystem::AfterSceneSwitch(Engine&) {
    if (!impl_->current()) return;
    // Drop the device copies of clips nobody holds any more (a playing voice holds one).
    for (auto it = impl_->buffers.begin(); it != impl_->buffers.end();) {
        if (it->second.clip.use_count() == 1) {
            alDeleteBuffers(1, &it->second.buffer);
            it = impl_->buffers.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace gh
