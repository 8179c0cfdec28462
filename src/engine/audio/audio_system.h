#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/engine_system.h"

namespace gh {

class AudioSource;

/// Sound output. With a device it mirrors every playing AudioSource onto an OpenAL Soft
/// source once a frame (after the cameras moved); without one (headless, CI, no device)
/// it does nothing and sources keep the same state silently.
class AudioSystem final : public EngineSystem {
public:
    enum class Output { Silent, Device };
    /// Output::Device tries the default device and falls back to silence with one log line.
    explicit AudioSystem(Output output);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// Installs a system for `engine`: silent when engine.headless, else the device.
    static AudioSystem& Install(Engine& engine);

    /// True when sound really goes out.
    bool hasDevice() const;
    /// Overall gain applied on top of every source (the listener's volume).
    float masterVolume = 1.0f;

    /// Voices: a handle to one device source playing one clip; 0 means none (silent).
    uint32_t StartVoice(AudioSource& owner, const AudioClipPtr& clip, bool looping,
                        float volumeScale, float offsetSeconds);
    void StopVoice(uint32_t voice);
    void PauseVoice(uint32_t voice, bool paused);
    /// Device sources in use (tests, diagnostics).
    int voicesInUse() const;

    /// While suspended (the app in the background) nothing is heard and, where the device
    /// can pause, it stops mixing too.
    bool suspended() const;

    void Draw(Engine& engine) override;
    void AfterSceneSwitch(Engine& engine) override;
    void SetBackground(Engine& engine, bool background) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace gh
