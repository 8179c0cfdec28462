// The pedals on the flat test track, every truck: a released pedal lets the truck roll to
// rest, Forward always drives, and the back pedal's stop never leaves a brake or a reverse
// torque behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "engine/physics/wheel_collider.h"
#include "game/vehicle/truck_table.h"
#include "scenes/test_track_drive.h"

namespace gh {
namespace {

class Pedals : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(TestTrack, Pedals, testing::Range(1, kTruckCount + 1), TruckTestName);

void UpTo(Drive& d, float mph) {
    d.Do(K::PressForward);
    ASSERT_TRUE(d.StepUntil(40.0f, [&] { return d.mph() >= mph; })) << d.mph() << " mph";
}

// Pedal sequences that each end with every pedal let go.
struct Sequence {
    const char* name;
    std::function<void(Drive&)> play;
};
const Sequence kSequences[] = {
    {"a reverse let go",
     [](Drive& d) {
         d.Steps(25);
         d.Do(K::PressBackward);
         d.Steps(150);
         d.Do(K::ReleaseBackward);
     }},
    {"the accelerator let go at the cap",
     [](Drive& d) {
         UpTo(d, 49.0f);
         d.Do(K::ReleaseForward);
     }},
    {"a stop let go just after 5 mph",
     [](Drive& d) {
         UpTo(d, 30.0f);
         d.Do(K::ReleaseForward);
         d.Do(K::PressBackward);
         ASSERT_TRUE(d.StepUntil(15.0f, [&] { return d.mph() < 5.0f; }));
         d.Step();
         d.Do(K::ReleaseBackward);
     }},
    {"a reverse, then forward for a second",
     [](Drive& d) {
         d.Do(K::PressBackward);
         d.Steps(150);
         d.Do(K::ReleaseBackward);
         d.Do(K::PressForward);
         d.Steps(50);
         d.Do(K::ReleaseForward);
     }},
    {"a brake into a reverse let go",
     [](Drive& d) {
         UpTo(d, 20.0f);
         d.Do(K::ReleaseForward);
         d.Do(K::PressBackward);
         ASSERT_TRUE(d.StepUntil(20.0f, [&] { return d.forwardMph() < -6.0f; }));
         d.Do(K::ReleaseBackward);
     }},
    {"both pedals, forward let go first",
     [](Drive& d) {
         UpTo(d, 15.0f);
         d.Do(K::PressBackward);
         d.Steps(20);
         d.Do(K::ReleaseForward);
         d.Steps(20);
         d.Do(K::ReleaseBackward);
     }},
};

TEST_P(Pedals, NoTruckGainsSpeedWithNoPedalPressed) {
    for (const Sequence& seq : kSequences) {
        SCOPED_TRACE(seq.name);
        Drive d(GetParam());
        seq.play(d);
        if (HasFatalFailure()) return;
        // A hair of slack: the driven wheels' spin gives back a little as they let go.
        float slowest = d.mph();
        for (int i = 0; i < 40 * 50; ++i) {
            d.Step();
            ASSERT_LT(d.mph(), slowest + 0.25f) << "gaining speed at " << d.time() << " s";
            slowest = std::min(slowest, d.mph());
        }
        EXPECT_LT(d.mph(), 0.5f);
        for (const auto& wheel : d.car().tuning().m_WheelColliders)
            EXPECT_EQ(wheel->motorTorque, 0.0f);
    }
}

// The back pedal let go at each moment around the fall through 5 mph, and at rest: the
// accelerator then drives the truck off. The drive is the same each time, so the step of
// the fall is found once.
TEST_P(Pedals, ForwardDrivesAfterTheBackPedalIsLetGoAtAnyMomentOfAStop) {
    auto brake = [&](Drive& d) {
        UpTo(d, 25.0f);
        d.Do(K::ReleaseForward);
        d.Do(K::PressBackward);
    };
    int fall = 0;
    {
        Drive d(GetParam());
        brake(d);
        while (d.mph() >= 5.0f && fall < 50 * 15) d.Step(), ++fall;
    }
    for (int after : {-2, -1, 0, 1, 2, 5, 100}) {
        SCOPED_TRACE("let go " + std::to_string(after) + " steps after the fall through 5 mph");
        Drive d(GetParam());
        brake(d);
        d.Steps(fall + after);
        d.Do(K::ReleaseBackward);
        d.Do(K::PressForward);
        d.Steps(250);
        EXPECT_GT(d.forwardMph(), 3.0f);
    }
}

// Forward pressed as soon as a three-second reverse is let go reaches 30 mph no more than
// 2 s later than from rest.
TEST_P(Pedals, ForwardAfterAReverseIsHardlySlowerThanFromRest) {
    float seconds[2] = {};
    for (bool reverse : {false, true}) {
        Drive d(GetParam());
        d.Steps(25);
        if (reverse) {
            d.Do(K::PressBackward);
            d.Steps(150);
            d.Do(K::ReleaseBackward);
        }
        const double from = d.time();
        UpTo(d, 30.0f);
        seconds[reverse] = static_cast<float>(d.time() - from);
    }
    EXPECT_LT(seconds[1], seconds[0] + 2.0f) << "from rest " << seconds[0] << " s";
}

// Full throttle from rest on the runway: the driven wheels grip all the way to the cap; a
// wheel spun up past its tyre's grip would keep the truck surging after it is let go and
// leave it no sideways grip.
TEST_P(Pedals, FullThrottleOnTheRunwayNeverSpinsTheWheels) {
    Drive d(GetParam());
    d.Do(K::PressForward);
    for (int i = 0; i < 30 * 50 && d.mph() < 49.5f; ++i) {
        d.Step();
        for (const auto& wheel : d.car().tuning().m_WheelColliders) {
            WheelHit hit;
            wheel->GetGroundHit(hit);
            ASSERT_LT(hit.forwardSlip, d.car().tuning().m_SlipLimit)
                << d.mph() << " mph at " << d.time() << " s";
        }
    }
}

// Let go at 50 mph on the flat, every truck falls below 35 mph within 8 s and comes to rest
// within 40 s, and a truck at least 500 kg heavier than another rolls at least as long.
TEST(TestTrack, AReleasedAcceleratorCoastsEveryTruckToRest) {
    std::array<float, kTruckCount> toThirtyFive{}, toRest{};
    for (int n = 1; n <= kTruckCount; ++n) {
        SCOPED_TRACE(TruckByNumber(n).name);
        Drive d(n);
        UpTo(d, 49.5f);
        d.Do(K::ReleaseForward);
        const double from = d.time();
        ASSERT_TRUE(d.StepUntil(8.0f, [&] { return d.mph() < 35.0f; })) << d.mph();
        toThirtyFive[n - 1] = static_cast<float>(d.time() - from);
        ASSERT_TRUE(d.StepUntil(32.0f, [&] { return d.mph() < 0.5f; })) << d.mph();
        toRest[n - 1] = static_cast<float>(d.time() - from);
        RecordProperty(TruckByNumber(n).name + "_coast_s",
                       std::to_string(toThirtyFive[n - 1]) + "/" + std::to_string(toRest[n - 1]));
    }
    for (int a = 0; a < kTruckCount; ++a)
        for (int b = 0; b < kTruckCount; ++b)
            if (TruckTable()[b].mass >= TruckTable()[a].mass + 500.0f) {
                EXPECT_LE(toThirtyFive[a], toThirtyFive[b]) << a + 1 << " vs " << b + 1;
                EXPECT_LE(toRest[a], toRest[b]) << a + 1 << " vs " << b + 1;
            }
}

}  // namespace
}  // namespace gh
