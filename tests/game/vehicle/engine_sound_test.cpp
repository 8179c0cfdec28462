/*
 * Checks how revs and throttle become the pitch and volume of a playing audio source. The tests
 * feed the inputs in, let engine time pass because the sound glides to its targets, and then read
 * the source. Expected values come from the component's own tuning fields, not from fixed numbers.
 */
#include "game/vehicle/engine_sound.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "game/content/clip_library.h"
#include "engine/core/game_object.h"
#include "support/test_engine.h"

namespace gh {
namespace {

// Members initialise in the order declared, and each one here is made from the one before, so the
// order must stay.
struct EngineSoundFixture : ::testing::Test {
    TestEngine test;
    Scene& scene = test.EmptyScene();
    EngineSound& sound = scene.CreateObject("Truck").AddComponent<EngineSound>();
    AudioSource& source = *sound.source();
};

TEST_F(EngineSoundFixture, PlaysTheEngineLoopOnItsOwnSource) {
    EXPECT_EQ(source.clip, ClipLibrary::Get(test.engine(), ClipLibrary::kEngine));
    EXPECT_TRUE(source.loop);
    EXPECT_TRUE(source.isPlaying());
    test.Seconds(10.0f);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(EngineSoundFixture, PitchRisesWithRevsAndGainWithThrottle) {
    float lastPitch = 0.0f;
    for (float revs : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        sound.setRevs(revs);
        test.Seconds(1.0f);
        EXPECT_GT(source.pitch, lastPitch) << "revs " << revs;
        lastPitch = source.pitch;
    }
    EXPECT_NEAR(source.pitch, sound.maxPitch, 1e-3f);
    sound.setRevs(0.0f);
    test.Seconds(1.0f);
    EXPECT_NEAR(source.pitch, sound.idlePitch, 1e-3f);
    EXPECT_NEAR(source.volume, sound.idleVolume, 1e-3f);

    // Revs stay at zero here, so any change in gain or pitch comes from the throttle alone.
    const float idleGain = source.volume;
    sound.setAccel(1.0f);
    test.Seconds(1.0f);
    EXPECT_GT(source.volume, idleGain);
    EXPECT_GT(source.pitch, sound.idlePitch);  // under load the note lifts a little

    // The throttle is still at 1 from above, so revs of 7 count as 1 and the target is maxPitch
    // plus accelPitch.
    sound.setRevs(7.0f);  // out-of-range inputs are clamped
    test.Seconds(1.0f);
    EXPECT_NEAR(source.pitch, sound.maxPitch + sound.accelPitch, 1e-3f);
}

TEST(EngineSound, GlidesToNewRevsAtTheSameRateAtAnyFrameRate) {
    // Pitch 0.2 s after the revs jump to full, at a frame time of `dt`.
    auto pitchAfterJump = [](float dt, bool oneFrame) {
        TestEngine test;
        EngineSound& sound = test.EmptyScene().CreateObject("Truck").AddComponent<EngineSound>();
        // This frame runs before the revs source is set, so the jump starts from a sound already
        // running.
        test.Frames(1, dt);
        sound.revsSource = [] { return 1.0f; };
        // The 0.2 s is 6 frames at 1/30 s and 24 at 1/120 s; rounding keeps a quotient just under
        // 6 from becoming 5.
        test.Frames(oneFrame ? 1 : static_cast<int>(std::lround(0.2f / dt)), dt);
        return sound.source()->pitch;
    };
    const EngineSound defaults;
    // One frame only moves part of the way: a step in revs never clicks.
    EXPECT_LT(pitchAfterJump(1.0f / 60.0f, true), 0.5f * (defaults.idlePitch + defaults.maxPitch));
    EXPECT_NEAR(pitchAfterJump(1.0f / 30.0f, false), pitchAfterJump(1.0f / 120.0f, false), 1e-3f);
}

}  // namespace
}  // namespace gh
