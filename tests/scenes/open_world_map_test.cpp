// The open world's ground plan: drives of the right length, fuel that lasts, dry roads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "game/vehicle/car_controller.h"
#include "scenes/open_world/road_network.h"
#include "scenes/open_world/route_plan.h"
#include "scenes/open_world/terrain_grid.h"

namespace gh::ow {
namespace {

constexpr float kCap = 50.0f / CarController::kMph;  // m/s at the 50 mph cap

struct Map {
    RoadNetwork roads;
    TerrainGrid terrain{roads};

    float NearestStation(std::string_view from) const {
        float best = std::numeric_limits<float>::infinity();
        for (const NodeDesc& n : Nodes())
            if (n.kind == NodeKind::GasStation) best = std::min(best, roads.Distance(from, n.name));
        return best;
    }
};

const Map& TheMap() {
    static const Map map;
    return map;
}

TEST(OpenWorldMap, EveryDeliveryIsARealDriveOverTheRoads) {
    const Map& m = TheMap();
    for (std::string_view place : MissionPlaces()) {
        const float seconds = m.roads.Distance(PlaceNames::kWarehouse, place) / kCap;
        EXPECT_GE(seconds, 20.0f) << place;
        EXPECT_LE(seconds, 60.0f) << place;
    }
    // Each quick route runs from where the start marker stands to its drop-off.
    std::string_view from = PlaceNames::kQuickStart;
    for (size_t r = 0; r < QuickEndPlaces().size(); ++r) {
        const float seconds = m.roads.Distance(from, QuickEndPlaces()[r]) / kCap;
        EXPECT_GE(seconds, 20.0f) << "route " << r + 1;
        EXPECT_LE(seconds, 90.0f) << "route " << r + 1;
        from = QuickStartPlaces()[r];
    }
    // The site's streets and the brick yard join the network.
    for (const NodeDesc& n : Nodes()) {
        if (n.name == PlaceNames::kDowntown) continue;  // a zone, not on a road
        EXPECT_LT(m.roads.Distance(PlaceNames::kWarehouse, n.name), 3000.0f) << n.name;
    }
}

// A truck that filled up at any station can fetch any load at the warehouse, deliver it and
// reach a station after, driven at a steady 25 mph (bends, junctions and turns included).
TEST(OpenWorldMap, NoMissionRouteStrandsATruck) {
    const Map& m = TheMap();
    const float reach = kTankSeconds * 25.0f / CarController::kMph;
    float worst = 0.0f;
    for (const NodeDesc& s : Nodes()) {
        if (s.kind != NodeKind::GasStation) continue;
        for (std::string_view place : MissionPlaces())
            worst = std::max(worst, m.roads.Distance(s.name, PlaceNames::kWarehouse) +
                                        m.roads.Distance(PlaceNames::kWarehouse, place) +
                                        m.NearestStation(place));
    }
    EXPECT_LT(worst, reach);
    // The construction runs: brick yard to the furthest plot and back, and on to a station.
    const float site = m.roads.Distance(PlaceNames::kBrickYard, "SiteR3W");
    EXPECT_LT(2.0f * site + m.NearestStation(PlaceNames::kBrickYard), 0.5f * reach);
}

TEST(OpenWorldMap, RoadsAndYardsAreDryAndDrivable) {
    const Map& m = TheMap();
    float steepest = 0.0f;
    for (const RoadNetwork::Road& road : m.roads.roads())
        for (size_t i = 0; i < road.points.size(); ++i) {
            const glm::vec2 p = road.points[i];
            ASSERT_GT(m.terrain.Height(p), kWaterLevel + 1.0f)
                << "road under water at " << p.x << "," << p.y;
            ASSERT_FALSE(TerrainGrid::InLake(p.x, p.y)) << p.x << "," << p.y;
            if (i == 0) continue;
            // Over ten metres, so the ruts do not count as climbs.
            if (i % 5 == 0 && i >= 5) {
                const float rise = m.terrain.Height(p) - m.terrain.Height(road.points[i - 5]);
                steepest = std::max(steepest, std::abs(rise) / (road.along[i] - road.along[i - 5]));
            }
        }
    EXPECT_LT(steepest, 0.16f);
    for (const NodeDesc& n : Nodes()) {
        if (n.kind != NodeKind::Place) continue;
        EXPECT_GT(m.terrain.Height(n.p), kWaterLevel + 1.0f) << n.name;
        // Yards are level enough to stop and turn in.
        EXPECT_GT(m.terrain.Normal(n.p.x + 8.0f, n.p.y).y, 0.98f) << n.name;
        EXPECT_GT(m.terrain.Normal(n.p.x, n.p.y - 8.0f).y, 0.98f) << n.name;
    }
}

TEST(OpenWorldMap, TheGroundMatchesTheColliderTriangles) {
    const Map& m = TheMap();
    // Exactly at samples, and on the diagonal split the collider and the mesh use.
    const glm::vec2 o = m.terrain.origin();
    const int ix = 100, iz = 140;
    const float x = o.x + ix * kCellSize, z = o.y + iz * kCellSize;
    EXPECT_FLOAT_EQ(m.terrain.Height(x, z), m.terrain.sample(ix, iz));
    const float mid = 0.5f * (m.terrain.sample(ix + 1, iz) + m.terrain.sample(ix, iz + 1));
    EXPECT_NEAR(m.terrain.Height(x + 0.5f * kCellSize, z + 0.5f * kCellSize), mid, 1e-4f);
}

TEST(OpenWorldMap, ARouteTurnsRoundInAYardAndLeavesTheWayItCame) {
    const Map& m = TheMap();
    const std::string_view stops[] = {"E1", PlaceNames::kWarehouse, "E1"};
    const auto route = PlanRoute(m.roads, stops);
    ASSERT_GT(route.size(), 20u);
    const glm::vec2 yard = Node(PlaceNames::kWarehouse).p;
    float deepest = 0.0f;
    for (size_t i = 1; i < route.size(); ++i) {
        EXPECT_LT(glm::distance(route[i - 1], route[i]), 3.5f) << i;  // no jumps
        deepest = std::max(deepest, glm::distance(route[i], Node("E1").p));
        EXPECT_LT(glm::distance(route[i], yard), 20.0f + glm::distance(yard, Node("E1").p)) << i;
    }
    EXPECT_NEAR(deepest, glm::distance(yard, Node("E1").p) + 8.0f, 9.0f);
    EXPECT_LT(glm::distance(route.back(), Node("E1").p), 0.01f);
}

}  // namespace
}  // namespace gh::ow
