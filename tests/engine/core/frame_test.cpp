/*
 * Runs a TestEngine through frames of chosen length and checks how the clock drives components:
 * how many fixed steps run, when a call delayed by name fires, and how long a routine goes on. The
 * tests add a StepCounter to an empty scene where they need one, run frames, then read its
 * counters. Fixed steps and delayed calls follow scaled time, while routines are counted in
 * frames.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/test_engine.h"

namespace gh {
namespace {

struct StepCounter : Component {
    int steps = 0;
    int hides = 0;
    void FixedUpdate() override { ++steps; }
    void HideBox() { ++hides; }
    void ListOperations(OperationList& ops) override { ops.add("HideBox", &StepCounter::HideBox); }
};

TEST(Frame, FixedStepsFollowScaledTime) {
    struct Case {
        float timeScale, frame;
        int frames, steps;
    };
    // One second of scaled time gives 50 steps at either frame rate, and so do 100 frames at half
    // speed (100 * 0.02 * 0.5). The one-second frame is first cut to 1/3 s, which holds 16 whole
    // steps of 0.02.
    for (Case c : {Case{1, 0.02f, 50, 50}, Case{1, 1 / 60.0f, 60, 50}, Case{0, 0.02f, 50, 0},
                   Case{0.5f, 0.02f, 100, 50}, Case{1, 1.0f, 1, 16}}) {
        TestEngine t;
        auto& sc = t.EmptyScene().CreateObject("o").AddComponent<StepCounter>();
        t.engine().setTimeScale(c.timeScale);
        t.Frames(c.frames, c.frame);
        EXPECT_EQ(sc.steps, c.steps) << "scale " << c.timeScale << " frame " << c.frame;
    }
}

TEST(Frame, DelayedCallsRunByNameInScaledTime) {
    TestEngine t;
    auto& sc = t.EmptyScene().CreateObject("o").AddComponent<StepCounter>();
    sc.Invoke("HideBox", 2.0f);
    EXPECT_TRUE(sc.IsInvoking("HideBox"));
    // Stops one 0.02 s frame short of the 2 s delay.
    t.Seconds(1.98f, 0.02f);
    EXPECT_EQ(sc.hides, 0);
    t.Frames(1, 0.02f);
    EXPECT_EQ(sc.hides, 1);
    sc.Invoke("HideBox", 1.0f);
    t.engine().setTimeScale(0);
    t.Seconds(5);
    EXPECT_EQ(sc.hides, 1);  // paused: scaled time stands still
    // The call still had its second to wait, so two running seconds would fire it if the cancel
    // failed.
    sc.CancelInvoke("HideBox");
    t.engine().setTimeScale(1);
    t.Seconds(2);
    EXPECT_EQ(sc.hides, 1);
}

TEST(Frame, UnknownOperationWarnsWithPath) {
    TestEngine t;
    GameObject& parent = t.EmptyScene().CreateObject("Canvas");
    auto& sc = t.scene().CreateObject("Panel", &parent).AddComponent<StepCounter>();
    EXPECT_FALSE(sc.CallOperation("Nope"));
    ASSERT_FALSE(Log::History().empty());
    EXPECT_NE(Log::History().back().find("Canvas/Panel"), std::string::npos);
}

TEST(Frame, RoutinesAdvanceOncePerFrameAndStopWithObject) {
    TestEngine t;
    GameObject& o = t.EmptyScene().CreateObject("o");
    auto& sc = o.AddComponent<StepCounter>();
    int ticks = 0;
    sc.StartRoutine([&] { return ++ticks < 3; });
    t.Frames(5);
    EXPECT_EQ(ticks, 3);
    int other = 0;
    // Never ends by itself, so only deactivating the object can hold the count at 2.
    sc.StartRoutine([&] { ++other; return true; });
    t.Frames(2);
    o.SetActive(false);
    t.Frames(2);
    EXPECT_EQ(other, 2);
}

TEST(Frame, TimeCounters) {
    TestEngine t;
    t.EmptyScene();
    t.Frames(30, 0.02f);
    EXPECT_EQ(t.engine().time().frameCount, 30);
    EXPECT_NEAR(t.engine().time().time, 0.6, 1e-5);
    t.Frames(1, 5.0f);  // a stall is clamped to a third of a second
    EXPECT_NEAR(t.engine().time().deltaTime, 1.0f / 3.0f, 1e-6);
}

}  // namespace
}  // namespace gh

namespace gh {
namespace {

TEST(Frame, RoutineKeepsItsStateBetweenFrames) {
    TestEngine t;
    auto& sc = t.EmptyScene().CreateObject("o").AddComponent<StepCounter>();
    int seen = 0;
    // n lives inside the stored callable; calling a fresh copy in each frame would leave seen at
    // 1.
    sc.StartRoutine([n = 0, &seen]() mutable {
        seen = ++n;
        return n < 4;
    });
    t.Frames(6);
    EXPECT_EQ(seen, 4);
}

}  // namespace
}  // namespace gh
