/*
 * Plans the points a route driver follows, choosing the planner by scene name: road network,
 * career level centre line, or a straight run. Each planner starts its list at the truck, and
 * StraightTo fills the last gap to the goal. Height is dropped, so the y of a glm::vec2 here is
 * world z.
 */
#include "scenes/drive_route.h"

#include <charconv>
#include <limits>
#include <string>

#include "engine/core/scene.h"
#include "scenes/levels/level_desc.h"
#include "scenes/levels/level_route.h"
#include "scenes/open_world/map_tables.h"
#include "scenes/open_world/road_network.h"
#include "scenes/open_world/route_plan.h"

namespace gh {
namespace {

constexpr float kSpacing = 2.0f;  // metres between route points, as the roads are sampled
constexpr float kLoopRadius = 6.5f;

// Needs at least one point in `out`, since the line starts from the last one.
void StraightTo(std::vector<glm::vec2>& out, glm::vec2 to) {
    const glm::vec2 from = out.back();
    if (glm::distance(from, to) < 0.5f) return;  // a point twice would hold the driver back
    // Dividing by n + 1 keeps steps under kSpacing: a 7 m gap gives n = 3 and points 1.75 m apart.
    const int n = static_cast<int>(glm::distance(from, to) / kSpacing);
    for (int k = 1; k <= n; ++k) out.push_back(glm::mix(from, to, float(k) / float(n + 1)));
    out.push_back(to);
}

std::string_view NearestNode(glm::vec2 p) {
    std::string_view best;
    float bestD = std::numeric_limits<float>::max();
    for (const ow::NodeDesc& n : ow::Nodes())
        if (float d = glm::distance(n.p, p); d < bestD) {
            bestD = d;
            best = n.name;
        }
    return best;
}

std::vector<glm::vec2> OnTheRoads(glm::vec2 from, glm::vec2 heading, glm::vec2 to) {
    static const ow::RoadNetwork roads;
    const std::string_view start = NearestNode(from), goal = NearestNode(to);
    std::vector<glm::vec2> out{from};
    std::vector<glm::vec2> path = roads.Path(start, goal);
    if (path.size() >= 2) {
        // The first road point ahead of the truck, and a turn first if the road lies behind.
        const glm::vec2 way = glm::normalize(path[1] - path[0]);
        // Below -0.3 the road leaves more than about 107 degrees off the heading.
        if (glm::dot(way, heading) < -0.3f) ow::Keyhole(out, heading, kLoopRadius);
        size_t first = 0;
        // Skips road points while the next one is nearer, so the truck does not drive back to the
        // node first.
        while (first + 1 < path.size() &&
               glm::distance(path[first], out.back()) > glm::distance(path[first + 1], out.back()))
            ++first;
        StraightTo(out, path[first]);
        out.insert(out.end(), path.begin() + first + 1, path.end());
    }
    StraightTo(out, to);
    return out;
}

std::vector<glm::vec2> AlongLevel(int level, glm::vec2 from, glm::vec2 to) {
    const LevelRoute route(CareerLevelDesc(level));
    std::vector<glm::vec2> out{from};
    const float dir = to.y >= from.y ? 1.0f : -1.0f;
    // Centre-line points start 8 m from the truck and stop more than 8 m short of the goal, which
    // leaves room to merge. From z = 0 to 20 they fall at 8 and 10; a run of 16 m or less gets
    // none.
    for (float z = from.y + dir * kSpacing * 4; dir * (to.y - z) > kSpacing * 4; z += dir * kSpacing)
        out.push_back({route.CentreX(z), z});
    StraightTo(out, to);
    return out;
}

// The whole rest of the name must be a number in range: "Level7" gives 7, "Level7b" gives 0. Zero
// means no career level.
int CareerLevelNumber(const std::string& scene) {
    if (scene.rfind("Level", 0) != 0) return 0;
    int n = 0;
    auto [p, ec] = std::from_chars(scene.data() + 5, scene.data() + scene.size(), n);
    return ec == std::errc() && p == scene.data() + scene.size() && n >= 1 && n <= kCareerLevels
               ? n
               : 0;
}

}  // namespace

std::vector<glm::vec2> PlanDriveTo(const Scene& scene, glm::vec3 from, glm::vec3 forward,
                                   glm::vec3 to) {
    const glm::vec2 a(from.x, from.z), b(to.x, to.z);
    glm::vec2 heading(forward.x, forward.z);
    // Looking straight up or down leaves no ground heading, and normalising a zero vector would
    // give NaN.
    heading = glm::length(heading) > 1e-3f ? glm::normalize(heading) : glm::vec2(0.0f, 1.0f);
    if (scene.name() == "OpenWorld") return OnTheRoads(a, heading, b);
    if (int level = CareerLevelNumber(scene.name())) return AlongLevel(level, a, b);
    std::vector<glm::vec2> out{a};
    StraightTo(out, b);
    return out;
}

}  // namespace gh
