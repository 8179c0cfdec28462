#include "scenes/test_track.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/test_drive_session.h"
#include "app/test_drive_telemetry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicle/boost.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/truck_table.h"
#include "scenes/scene_check.h"
#include "scenes/test_track_drive.h"
#include "scenes/test_track_layout.h"

namespace gh {
namespace {

class EveryTruck : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(TestTrack, EveryTruck, testing::Range(1, kTruckCount + 1), TruckTestName);

TEST(TestTrack, EverySceneHasItsReferencesSetAndTheTaggedSurfaces) {
    for (auto& entry : TestTrackScenes(1)) {
        TestDriveSession drive(entry.name, 1);
        ASSERT_TRUE(drive.ok()) << drive.error();
        Scene& scene = drive.engine().activeScene();
        EXPECT_EQ(FindUnsetReferences(scene), std::vector<std::string>{}) << entry.name;
        EXPECT_NE(scene.FindWithTag("Water"), nullptr);
        EXPECT_EQ(scene.Find("Ground")->tag, "Terrain");
        EXPECT_EQ(scene.FindWithTag("Player"), &drive.car().gameObject());
        EXPECT_NE(scene.Find("Forward"), nullptr);
        EXPECT_NE(scene.Find("Backward"), nullptr);
    }
}

// Forward held from rest: the 50 mph cap within 30 s in a straight line, fifth gear,
// level there; then
// boost lifts the cap past 60 without passing 240, and its end cuts back to 50 at once.
TEST_P(EveryTruck, ReachesTheCapInFifthAndBoostsPastIt) {
    Drive d(GetParam());
    d.Do(K::PressForward);
    ASSERT_TRUE(d.StepUntil(30.0f, [&] { return d.mph() >= 49.0f; }))
        << "only " << d.mph() << " mph after 30 s";
    const double reached = d.time();
    for (int i = 0; i < 150; ++i) {
        d.Step();
        ASSERT_NEAR(d.mph(), 50.0f, 1.0f) << "at " << d.time() << " s";
    }
    EXPECT_EQ(d.car().GearNum(), CarController::NoOfGears - 1);
    // Full throttle on the flat keeps a straight line.
    EXPECT_NEAR(d.position().x, 0.0f, 0.5f);
    EXPECT_LT(std::abs(glm::dot(d.car().gameObject().transform().right(), {0, 0, 1})), 0.01f);
    RecordProperty("seconds_to_49mph", std::to_string(reached));

    d.Do(K::BoostOn);
    ASSERT_TRUE(d.StepUntil(10.0f,
                            [&] {
                                EXPECT_LE(d.mph(), 240.0f);
                                return d.mph() > 60.0f;
                            }))
        << "boosted only to " << d.mph();
    d.Do(K::BoostOff);
    d.Step();  // this step still runs under 240; its frame sets the cap back to 50
    EXPECT_FLOAT_EQ(d.car().MaxSpeed(), 50.0f);
    const glm::vec3 before = d.body().velocity();
    d.Step();
    EXPECT_LT(d.mph(), 51.0f);
    EXPECT_GT(glm::dot(glm::normalize(before), glm::normalize(d.body().velocity())), 0.99f);
}

// The back pedal brakes a truck rolling forwards to a stop, then reverses it.
TEST_P(EveryTruck, BackPedalBrakesToAStopThenReverses) {
    Drive d(GetParam());
    d.Do(K::PressForward);
    ASSERT_TRUE(d.StepUntil(20.0f, [&] { return d.mph() >= 30.0f; }));
    d.Do(K::ReleaseForward);
    d.Do(K::PressBackward);
    float last = d.forwardMph();
    ASSERT_TRUE(d.StepUntil(15.0f,
                            [&] {
                                // Braking never speeds the truck up, and it does not reverse while
                                // above 5 mph.
                                EXPECT_LE(d.forwardMph(), last + 0.05f) << d.time();
                                last = d.forwardMph();
                                return d.forwardMph() < 0.0f;
                            }))
        << "still rolling at " << d.forwardMph();
    ASSERT_TRUE(d.StepUntil(10.0f, [&] { return d.forwardMph() < -3.0f; }))
        << "reversing at only " << d.forwardMph();
}

// Left alone, a truck settles on flat ground and then stays put without jitter.
TEST_P(EveryTruck, SettlesAndStaysPut) {
    Drive d(GetParam());
    d.Steps(100);
    const glm::vec3 settled = d.position();
    float fastest = 0.0f;
    for (int i = 0; i < 3000; ++i) {
        d.Step();
        fastest = std::max(fastest, glm::length(d.body().velocity()));
    }
    EXPECT_LT(glm::distance(d.position(), settled), 0.05f) << "drift over a minute";
    EXPECT_LT(fastest, 0.01f) << "jitter, m/s";
}

// Full lock at 30 mph: the truck skids or turns but stays on its wheels.
TEST_P(EveryTruck, StaysUprightAtFullLockAtThirtyMph) {
    for (float lock : {-1.0f, 1.0f}) {
        Drive d(GetParam());
        d.Do(K::PressForward);
        ASSERT_TRUE(d.StepUntil(20.0f, [&] { return d.mph() >= 30.0f; }));
        d.Do(K::Axis, lock);
        float lowest = 1.0f;
        for (int i = 0; i < 400; ++i) {
            // Hold about 30 mph, as a driver would on the pedal.
            d.Do(d.mph() < 30.0f ? K::PressForward : K::ReleaseForward);
            d.Step();
            lowest = std::min(lowest, glm::dot(d.up(), glm::vec3(0, 1, 0)));
        }
        EXPECT_GT(lowest, 0.8f) << "body tilted to " << glm::degrees(std::acos(lowest))
                                << " degrees, lock " << lock;
    }
}

TEST_P(EveryTruck, ClimbsTheRamp) {
    const TestTrackLayout& L = TrackLayout();
    const float top = L.rampLength * std::sin(glm::radians(L.rampDeg));
    const float plateauZ = L.rampFoot.z + L.rampLength * std::cos(glm::radians(L.rampDeg));
    Drive d(GetParam(), "TestTrackRamp");
    d.Do(K::PressForward);
    EXPECT_TRUE(d.StepUntil(25.0f, [&] { return d.position().z > plateauZ + 3.0f; }))
        << "stopped at z " << d.position().z << " y " << d.position().y;
    EXPECT_GT(d.position().y, top - 0.3f);  // on the plateau (or leaping onto it)
}

// Each value of `column` in telemetry rows.
std::vector<float> Column(const std::vector<std::string>& rows, const std::string& column) {
    std::vector<std::string> names;
    std::stringstream header(DriveTelemetry::Header());
    for (std::string n; std::getline(header, n, ',');) names.push_back(n);
    const size_t at = std::find(names.begin(), names.end(), column) - names.begin();
    std::vector<float> out;
    for (const std::string& row : rows) {
        std::stringstream cells(row);
        std::string cell;
        for (size_t i = 0; i <= at; ++i) std::getline(cells, cell, ',');
        out.push_back(std::stof(cell));
    }
    return out;
}

// On the low-grip patch the light trucks' driven wheels spin, and traction control
// holds the drive torque well below what the same truck reaches on the runway.
TEST(TestTrack, TractionControlCutsTorqueWhileWheelsSpinOnLowGrip) {
    for (int truck : {1, 2, 3}) {
        SCOPED_TRACE(TruckByNumber(truck).name);
        float torque[2] = {};  // low grip, runway
        std::vector<std::string> rows;
        for (bool lowGrip : {true, false}) {
            Drive d(truck, lowGrip ? "TestTrackLowGrip" : "TestTrack");
            d.Do(K::PressForward);
            for (int i = 0; i < 250; ++i) {
                d.Step();
                if (lowGrip && d.steps() % 5 == 0)
                    rows.push_back(DriveTelemetry::Row(d.time(), d.car()));
            }
            torque[lowGrip ? 0 : 1] = d.car().CurrentTorque();
        }
        EXPECT_LT(torque[0], 0.6f * torque[1]);
        // In telemetry: some sample where a driven wheel spins past the slip limit and
        // the torque has fallen since the previous sample.
        const auto drive = Column(rows, "drive_torque");
        const TruckSpec& truckSpec = TruckByNumber(truck);
        const bool rear = truckSpec.driveType == CarDriveType::RearWheelDrive;
        const auto slip = Column(rows, rear ? "fwd_slip_2" : "fwd_slip_0");
        bool cut = false;
        for (size_t i = 1; i < rows.size(); ++i)
            cut |= slip[i] >= truckSpec.slipLimit && drive[i] < drive[i - 1];
        EXPECT_TRUE(cut);
    }
}

// Pickups stop in less room and turn tighter than the heavy haulers.
TEST(TestTrack, LightTrucksAreNimbleHeavyOnesSlow) {
    auto measure = [](int truck, float& stopMetres, float& yawRate) {
        Drive d(truck);
        d.Do(K::PressForward);
        EXPECT_TRUE(d.StepUntil(20.0f, [&] { return d.mph() >= 30.0f; }));
        d.Do(K::ReleaseForward);
        d.Do(K::PressBackward);
        const glm::vec3 from = d.position();
        d.StepUntil(15.0f, [&] { return d.forwardMph() <= 0.5f; });
        stopMetres = glm::distance(from, d.position());

        Drive t(truck);
        t.Do(K::PressForward);
        EXPECT_TRUE(t.StepUntil(20.0f, [&] { return t.mph() >= 20.0f; }));
        t.Do(K::ReleaseForward);
        t.Do(K::Axis, 1.0f);
        t.Steps(100);
        yawRate = glm::length(t.body().angularVelocity());
    };
    float stop[kTruckCount + 1], yaw[kTruckCount + 1];
    for (int truck : {1, 2, 3, 12, 13, 14}) measure(truck, stop[truck], yaw[truck]);
    for (int light : {1, 2, 3})
        for (int heavy : {12, 13, 14}) {
            EXPECT_LT(stop[light], stop[heavy]) << light << " vs " << heavy;
            EXPECT_GT(yaw[light], yaw[heavy]) << light << " vs " << heavy;
        }
}

}  // namespace
}  // namespace gh
