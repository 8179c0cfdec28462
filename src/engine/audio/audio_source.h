#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace gh {

class AudioSystem;

/// Plays a clip from its object. Playback state is kept here on the game's frame clock
/// (unscaled frame time times pitch), so it is the same with or without an audio device:
/// a non-looping clip stops once its length has played. A source sounds only while its
/// object is active and the component enabled; deactivating stops it.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1.0f;  ///< 0..1
    float pitch = 1.0f;   ///< playback rate; also scales how fast a clip ends
    bool loop = false;
    bool playOnAwake = true;     ///< starts playing whenever the source becomes active
    bool mute = false;           ///< keeps playing (and ending) without being heard
    float spatialBlend = 0.0f;   ///< 0 heard flat, 1 placed at the object in 3D
    float minDistance = 1.0f;    ///< full volume up to here (3D)
    float maxDistance = 500.0f;  ///< no further fall-off past here (3D)

    /// Starts the clip from its beginning (restarts when already playing); ignored while
    /// the source is inactive.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Playing the main clip (not counting one-shots); false while paused.
    bool isPlaying() const { return playing_ && !paused_; }
    /// Seconds into the main clip.
    float playbackTime() const { return position_; }
    /// Plays `oneShot` once over whatever is playing, at volume × volumeScale.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1.0f);
    /// One-shots still sounding on this source.
    int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }

    /// Plays `clip` once at a world position from a temporary object ("One shot audio")
    /// in the active scene, removed when the clip ends. Returns that source (or null).
    static AudioSource* PlayClipAtPoint(Engine& engine, AudioClipPtr clip,
                                        const glm::vec3& position, float volume = 1.0f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    const char* typeName() const override { return "AudioSource"; }

private:
    friend class AudioSystem;
    struct OneShot {
        AudioClipPtr clip;
        float volumeScale;
        float position;
        uint32_t voice;
        int64_t startFrame;
    };
    void StopOneShots();
    AudioSystem* system();
    // Moves a playback position on by one frame; false once a non-looping clip has ended.
    bool Advance(float& position, const AudioClip& c, bool looping, float dt) const;
    // The audio system is going away: drop every voice handle it gave out.
    void ForgetVoices();

    AudioSystem* system_ = nullptr;
    uint32_t voice_ = 0;
    float position_ = 0.0f;
    int64_t startFrame_ = -1;  // playback advances from the frame after Play
    bool playing_ = false;
    bool paused_ = false;
    bool destroyWhenDone_ = false;
    std::vector<OneShot> oneShots_;
};

}  // namespace gh
