// Steady at speed on the real scenes' ground: a short steering tap at 45-50 mph turns a
// truck a little and never spins or rolls it, on the open world's roads and grass and on
// the first career level; left unsteered, a truck keeps its line along level 1's road.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/wheel_collider.h"
#include "scenes/levels/level_desc.h"
#include "scenes/levels/level_route.h"
#include "scenes/levels_drive.h"
#include "scenes/open_world/road_network.h"
#include "scenes/open_world/terrain_grid.h"
#include "scenes/open_world/world_model.h"
#include "scenes/real_ground_drive.h"

namespace gh {
namespace {

struct Tap {
    float turn = 0.0f;    // heading change from before the tap to 1.2 s after it, degrees
    float widest = 0.0f;  // largest heading change on the way
    float lowest = 1.0f;  // least upright
    float mph = 0.0f;     // speed when the tap began
};

// Forward held at about 47 mph, a full tap of `seconds` to the right, then straight ahead.
Tap TapAt(RealGroundDrive& d, const glm::vec3& at, float headingDeg, float seconds) {
    d.Place(at, headingDeg, 47.0f);
    d.Pedal(1);
    d.Steps(40);
    Tap tap;
    tap.mph = d.car->CurrentSpeed();
    const float before = d.heading();
    float last = before, turned = 0.0f;
    const int tapSteps = static_cast<int>(std::lround(seconds / Time::kFixedStep));
    for (int i = 0; i < tapSteps + 60; ++i) {
        d.Steer(i < tapSteps ? 1.0f : 0.0f);
        d.Steps(1);
        turned += HeadingChange(last, d.heading());
        last = d.heading();
        tap.widest = std::max(tap.widest, std::abs(turned));
        tap.lowest = std::min(tap.lowest, d.upright());
    }
    tap.turn = turned;
    d.Steer(0.0f);
    d.Pedal(0);
    return tap;
}

// The front-driven pickup, a mid-size four-wheel drive, and the rear-wheel drives of every
// size, which spun the easiest.
constexpr int kTrucks[] = {1, 4, 5, 7, 10, 13};

struct Spot {
    glm::vec3 at;
    float heading;
    bool road;
};

// Places on the open world's longer roads and on the grass beside them where the lane
// ahead is clear of trees, rocks and buildings for the whole tap.
std::vector<Spot> OpenWorldSpots(RealGroundDrive& d, const ow::WorldModel& world) {
    std::vector<Spot> spots;
    int roads = 0, grass = 0;
    const auto ground = [&](glm::vec2 p) { return world.terrain.Height(p); };
    const auto& all = world.roads.roads();
    for (size_t r = 0; r < all.size(); ++r) {
        if (all[r].length() < 150.0f) continue;
        for (float fraction : {0.2f, 0.5f}) {
            glm::vec2 dir;
            const glm::vec2 p = world.roads.PointAt(static_cast<int>(r), fraction, &dir);
            const glm::vec2 side(dir.y, -dir.x);
            for (float off : {0.0f, all[r].halfWidth() + 14.0f, -all[r].halfWidth() - 14.0f}) {
                const bool road = off == 0.0f;
                int& count = road ? roads : grass;
                const glm::vec2 q = p + side * off;
                if (count >= 5 ||
                    !LaneIsClear(d.t.scene(), d.body(), q - 5.0f * dir, dir, 60.0f, 6.0f, ground))
                    continue;
                if (!road && world.terrain.RoadDistance(q.x, q.y) < all[r].halfWidth() + 4.0f)
                    continue;
                // Grass a truck can take at speed: no slope in the way steeper than 14 degrees.
                bool gentle = true;
                for (float s = -6.0f; s < 55.0f; s += 2.0f) {
                    const glm::vec2 a = q + dir * s;
                    gentle = gentle && world.terrain.Normal(a.x, a.y).y > 0.97f;
                }
                if (!gentle) continue;
                spots.push_back(
                    {world.terrain.Ground(q, 0.6f), ow::WorldModel::HeadingOf(dir), road});
                ++count;
            }
        }
    }
    return spots;
}

// Turned less than 20 degrees, never spun round on the way, never tilted past 35 degrees;
// `widest` keeps the largest turn seen, for the record.
void ExpectSmallTurn(const Tap& tap, float& widest) {
    widest = std::max(widest, tap.widest);
    EXPECT_GT(tap.mph, 45.0f);
    EXPECT_LT(std::abs(tap.turn), 20.0f);
    EXPECT_LT(tap.widest, 20.0f);
    EXPECT_GT(tap.lowest, 0.82f);
}

TEST(RealGround, ASteeringTapAtSpeedTurnsTheOpenWorldsTrucksALittle) {
    const ow::WorldModel world;
    RealGroundDrive d("OpenWorld", kTrucks[0]);
    const std::vector<Spot> spots = OpenWorldSpots(d, world);
    ASSERT_GE(spots.size(), 8u);
    float widest = 0.0f;
    for (int truck : kTrucks) {
        if (truck != kTrucks[0]) d.SwitchTo(truck);
        for (const Spot& spot : spots) {
            SCOPED_TRACE(testing::Message()
                         << "truck " << truck << (spot.road ? " road " : " grass ") << spot.at.x
                         << " " << spot.at.z);
            ExpectSmallTurn(TapAt(d, spot.at, spot.heading, 0.25f), widest);
        }
    }
    RecordProperty("widest_turn_deg", std::to_string(widest));
}

TEST(RealGround, ASteeringTapAtSpeedTurnsALevelOneTruckALittle) {
    const LevelDesc& desc = CareerLevelDesc(1);
    const LevelRoute route(desc);
    float widest = 0.0f;
    for (int truck : kTrucks) {
        if (truck > 11) continue;  // the career levels carry trucks 1 to 11
        SCOPED_TRACE("truck " + std::to_string(truck));
        RealGroundDrive d("Level1", truck);
        int tapped = 0;
        for (float z = 10.0f; z < desc.length - 100.0f; z += 25.0f) {
            const glm::vec3 at = route.RoadPoint(z);
            const float heading = glm::radians(route.HeadingDeg(z));
            const glm::vec2 dir(std::sin(heading), std::cos(heading));
            const auto ground = [&](glm::vec2 p) { return route.Height(p.x, p.y); };
            if (!LaneIsClear(d.t.scene(), d.body(), glm::vec2(at.x, at.z) - 5.0f * dir, dir, 60.0f,
                             6.0f, ground))
                continue;
            SCOPED_TRACE("at z " + std::to_string(z));
            ExpectSmallTurn(TapAt(d, at + glm::vec3(0, 0.6f, 0), route.HeadingDeg(z), 0.25f),
                            widest);
            ++tapped;
        }
        EXPECT_GE(tapped, 3);
    }
    RecordProperty("widest_turn_deg", std::to_string(widest));
}

// Held straight from the start line, a truck keeps its heading and its line until the road
// bends away from it; steered from there only round the road's bends at close to the top
// speed, it stays on the road to the finish.
TEST(RealGround, ATruckKeepsItsLineAlongLevelOnesRoad) {
    const LevelDesc& desc = CareerLevelDesc(1);
    const LevelRoute route(desc);
    const float x0 = route.CentreX(LevelRoute::kStartZ);
    float bend = LevelRoute::kStartZ;
    while (std::abs(route.CentreX(bend) - x0) < 2.0f) bend += 1.0f;
    ASSERT_GT(bend, 40.0f);
    for (int truck : kTrucks) {
        if (truck > 11) continue;
        SCOPED_TRACE("truck " + std::to_string(truck));
        RealGroundDrive d("Level1", truck);
        d.Pedal(1);
        float drift = 0.0f, turn = 0.0f;
        for (int i = 0; i < 30 * 50 && d.position().z < bend; ++i) {
            d.Steps(1);
            drift = std::max(drift, std::abs(d.position().x - x0));
            turn = std::max(turn, std::abs(d.heading()));
        }
        EXPECT_GE(d.position().z, bend);
        EXPECT_LT(drift, 0.5f);
        EXPECT_LT(turn, 2.0f);

        Autopilot pilot(desc, *d.car);
        pilot.cruiseMph = 48.0f;
        pilot.carefulMph = 30.0f;  // over the bumps
        float off = 0.0f, skew = 0.0f;
        for (int i = 0; i < 40 * 50 && d.position().z < desc.length; ++i) {
            pilot.Drive();
            d.Steps(1);
            const glm::vec3 p = d.position();
            off = std::max(off, std::abs(p.x - route.CentreX(p.z)));
            skew = std::max(skew, std::abs(HeadingChange(route.HeadingDeg(p.z), d.heading())));
        }
        pilot.Stop();
        EXPECT_GE(d.position().z, desc.length - 5.0f);  // the finish line stops the game
        EXPECT_LT(off, 0.5f * desc.roadWidth - 1.5f);
        EXPECT_LT(skew, 15.0f);
    }
}

}  // namespace
}  // namespace gh
