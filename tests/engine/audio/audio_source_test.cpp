/*
 * Checks when audio sources start, hold and end, measured by the frames the test engine steps
 * rather than by real time. The fixture builds speakers in an empty scene and Tone supplies clips
 * of an exact length. Most tests need no sound hardware because they look only at the source's own
 * state. The last adds an AudioSystem with a device and counts its voices as sources play, switch
 * off and are destroyed.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "support/test_engine.h"

namespace gh {
namespace {

// At 1000 samples a second the sample count is the length in milliseconds, so 0.5 s gives 500
// samples, all of the same value.
AudioClipPtr Tone(float seconds) {
    return AudioClip::FromFloat("tone", 1000,
                                std::vector<float>(static_cast<size_t>(seconds * 1000), 0.25f));
}

struct AudioFixture : ::testing::Test {
    TestEngine test;
    // Must stay below test, since members are initialised in the order they are declared and this
    // one comes from the engine.
    Scene& scene = test.EmptyScene();
    AudioSource& MakeSource(AudioClipPtr clip, bool active = true) {
        GameObject& o = scene.CreateObject("Speaker");
        // Set before the component is added, so a source asked for as inactive is never active,
        // even briefly.
        o.SetActive(active);
        auto& s = o.AddComponent<AudioSource>();
        // Turned off so that a sound starts only when a test asks for it; the activation test
        // turns it back on.
        s.playOnAwake = false;
        s.clip = std::move(clip);
        return s;
    }
};

struct LengthCase {
    float pitch;
    float timeScale;
    bool loop;
    float stillPlayingAt;  // seconds after Play
    float stoppedBy;       // < 0: never stops
};

TEST_F(AudioFixture, PlaysForItsLengthOnTheFrameClock) {
    // The expected length is the clip's 0.5 s divided by pitch: pitch 2 gives 0.25 s, checked
    // between 0.2 and 0.3, and pitch 0.5 gives 1 s, checked between 0.95 and 1.05. The looping row
    // runs 3 s, six times the clip.
    const LengthCase cases[] = {
        {1.0f, 1.0f, false, 0.45f, 0.55f},
        {2.0f, 1.0f, false, 0.2f, 0.3f},  // pitch speeds the clip up
        {0.5f, 1.0f, false, 0.95f, 1.05f},
        {1.0f, 0.0f, false, 0.45f, 0.55f},  // a paused game does not hold sounds
        {1.0f, 1.0f, true, 3.0f, -1.0f},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "pitch " << c.pitch << " scale " << c.timeScale << " loop " << c.loop);
        AudioSource& s = MakeSource(Tone(0.5f));
        s.pitch = c.pitch;
        s.loop = c.loop;
        // The engine is shared by all rows, so each one sets the scale again before playing.
        test.engine().setTimeScale(c.timeScale);
        s.Play();
        EXPECT_TRUE(s.isPlaying());
        test.Seconds(c.stillPlayingAt, 0.01f);
        EXPECT_TRUE(s.isPlaying());
        if (c.stoppedBy > 0) {
            // Steps only the remainder, for example 0.55 - 0.45 = 0.1 s, since the clock has
            // already moved on.
            test.Seconds(c.stoppedBy - c.stillPlayingAt, 0.01f);
            EXPECT_FALSE(s.isPlaying());
            EXPECT_EQ(s.playbackTime(), 0.0f);
        } else {
            EXPECT_LT(s.playbackTime(), 0.5f);  // wrapped, not running past the end
        }
        s.gameObject().Destroy();
    }
}

TEST_F(AudioFixture, PauseHoldsThePlaceAndStopRewinds) {
    AudioSource& s = MakeSource(Tone(1.0f));
    s.Play();
    test.Seconds(0.3f, 0.01f);
    s.Pause();
    const float at = s.playbackTime();
    EXPECT_FALSE(s.isPlaying());
    // Twice the clip's length passes while paused, so a source that kept counting would have
    // ended.
    test.Seconds(2.0f, 0.01f);
    EXPECT_EQ(s.playbackTime(), at);
    s.UnPause();
    // 0.3 s before the pause plus 0.5 s after makes 0.8 of the 1 s clip, so it still plays; the
    // next 0.3 s brings it to 1.1 and past the end.
    test.Seconds(0.5f, 0.01f);
    EXPECT_TRUE(s.isPlaying());
    test.Seconds(0.3f, 0.01f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioFixture, OnlyAnActiveSourceSounds) {
    AudioSource& s = MakeSource(Tone(1.0f), /*active=*/false);
    s.playOnAwake = true;
    // Both calls on an inactive source are dropped, not queued: no one-shot is counted afterwards.
    s.Play();
    s.PlayOneShot(Tone(0.2f));
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.oneShotsPlaying(), 0);

    s.gameObject().SetActive(true);  // activation plays a playOnAwake source
    EXPECT_TRUE(s.isPlaying());
    // Lets the playback time move off zero, so that the zero checked below proves a restart.
    test.Frames(10);
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.gameObject().SetActive(true);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.playbackTime(), 0.0f);  // starts over, as a fresh activation

    // A parent switched off silences its children too.
    GameObject& parent = scene.CreateObject("Truck");
    s.gameObject().SetParent(&parent);
    parent.SetActive(false);
    // The source's own object is still switched on here; only its parent is off.
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioFixture, OneShotsRideOverTheMainClip) {
    AudioSource& s = MakeSource(Tone(1.0f));
    s.PlayOneShot(Tone(0.2f), 0.5f);
    s.PlayOneShot(Tone(0.4f));
    EXPECT_EQ(s.oneShotsPlaying(), 2);
    // One-shots are counted apart, so isPlaying speaks for the main clip alone.
    EXPECT_FALSE(s.isPlaying());
    test.Seconds(0.3f, 0.01f);
    // After 0.3 s the 0.2 s shot is over and the 0.4 s one remains; at 0.5 s both are done.
    EXPECT_EQ(s.oneShotsPlaying(), 1);
    test.Seconds(0.2f, 0.01f);
    EXPECT_EQ(s.oneShotsPlaying(), 0);
}

TEST_F(AudioFixture, ClipAtPointCleansUpAfterItself) {
    AudioSource* s = AudioSource::PlayClipAtPoint(test.engine(), Tone(0.3f), {5, 0, 2}, 0.7f);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->spatialBlend, 1.0f);
    EXPECT_EQ(s->transform().position(), glm::vec3(5, 0, 2));
    ASSERT_NE(scene.Find("One shot audio"), nullptr);
    test.Seconds(0.4f, 0.01f);
    // Looked up by name because the object is gone by now and s must no longer be used.
    EXPECT_EQ(scene.Find("One shot audio"), nullptr);
    EXPECT_EQ(AudioSource::PlayClipAtPoint(test.engine(), nullptr, {}, 1.0f), nullptr);
}

// The device path, on OpenAL Soft's null output so it runs without sound hardware.
TEST_F(AudioFixture, DeviceVoicesFollowTheSources) {
    // OpenAL Soft reads this when it starts up, so it has to be set before the AudioSystem is
    // created.
    setenv("ALSOFT_DRIVERS", "null", 1);
    auto& audio =
        test.engine().addSystem(std::make_unique<AudioSystem>(AudioSystem::Output::Device));
    if (!audio.hasDevice()) GTEST_SKIP() << "OpenAL's null output is not available";

    AudioSource& music = MakeSource(Tone(10.0f));
    music.loop = true;
    music.Play();
    AudioSource& horn = MakeSource(Tone(10.0f));
    horn.Play();
    horn.PlayOneShot(Tone(10.0f));
    test.Frames(3);
    // One voice each for the music, the horn's main clip and the horn's one-shot. The 10 s tones
    // are far too long to end by themselves within these few frames.
    EXPECT_EQ(audio.voicesInUse(), 3);

    horn.gameObject().SetActive(false);
    // The frame gives the audio system its chance to take back the voices; both of the horn's go,
    // leaving the music's.
    test.Frames(1);
    EXPECT_EQ(audio.voicesInUse(), 1);
    music.Play();  // a restart reuses, never leaks, a voice
    EXPECT_EQ(audio.voicesInUse(), 1);
    music.gameObject().Destroy();
    test.Frames(1);
    EXPECT_EQ(audio.voicesInUse(), 0);

    // Left playing at teardown: the engine and the device must part cleanly.
    MakeSource(Tone(10.0f)).Play();
    test.Frames(1);
}

}  // namespace
}  // namespace gh
