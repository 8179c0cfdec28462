#include "scenes/open_world/route_plan.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gh::ow {

namespace {

constexpr float kLoopStartBack = 5.0f;  // a yard's turn begins this far short of its centre
constexpr float kRoadAhead = 30.0f;     // elsewhere the truck turns on the road beyond the stop

glm::vec2 Heading(const std::vector<glm::vec2>& pts, bool atEnd) {
    if (pts.size() < 2) return {0.0f, 1.0f};
    return atEnd ? glm::normalize(pts.back() - pts[pts.size() - 2])
                 : glm::normalize(pts[1] - pts[0]);
}

}  // namespace

void Keyhole(std::vector<glm::vec2>& out, glm::vec2 d, float radius) {
    glm::vec2 p = out.back();
    float heading = std::atan2(d.y, d.x);
    const float step = 1.5f;
    const float sixth = glm::radians(60.0f), most = glm::radians(300.0f);
    for (auto [turn, sign] :
         {std::pair{sixth, 1.0f}, std::pair{most, -1.0f}, std::pair{sixth, 1.0f}}) {
        const int n = static_cast<int>(std::ceil(turn * radius / step));
        const float dh = sign * turn / n, ds = turn * radius / n;
        for (int k = 0; k < n; ++k) {
            // Chord of each small arc, so the points stay on the circles.
            p += ds * glm::vec2(std::cos(heading + 0.5f * dh), std::sin(heading + 0.5f * dh));
            heading += dh;
            out.push_back(p);
        }
    }
}

std::vector<glm::vec2> PlanRoute(const RoadNetwork& roads, std::span<const std::string_view> stops,
                                 float loopRadius) {
    std::vector<std::vector<glm::vec2>> legs;
    for (size_t i = 0; i + 1 < stops.size(); ++i)
        legs.push_back(roads.Path(stops[i], stops[i + 1]));
    std::vector<glm::vec2> out;
    float trim = 0.0f;  // the next leg starts inside a turn already driven: skip its first metres
    for (size_t i = 0; i < legs.size(); ++i) {
        const std::vector<glm::vec2>& leg = legs[i];
        if (leg.empty()) continue;
        size_t skip = out.empty() ? 0 : 1;
        while (trim > 0.0f && skip + 1 < leg.size() &&
               glm::distance(leg[skip], leg[0]) < trim + 0.5f)
            ++skip;
        out.insert(out.end(), leg.begin() + skip, leg.end());
        trim = 0.0f;
        if (i + 1 >= legs.size() || legs[i + 1].size() < 2 || out.size() < 2) continue;
        const glm::vec2 arrive = Heading(leg, true);
        if (glm::dot(arrive, Heading(legs[i + 1], false)) > -0.3f) continue;  // drives on
        const glm::vec2 stop = out.back();
        if (Node(stops[i + 1]).kind == NodeKind::Place) {
            // In a yard the turn begins short of the centre, so that it stays in the yard.
            while (out.size() > 2 && glm::distance(out.back(), stop) < kLoopStartBack)
                out.pop_back();
            Keyhole(out, arrive, loopRadius);
            trim = kLoopStartBack;
            continue;
        }
        // Elsewhere on along the road, round, and back to the stop.
        std::vector<glm::vec2> ahead =
            roads.RoadAhead(roads.nodeIndex(stops[i + 1]), arrive, kRoadAhead);
        if (ahead.size() < 2) continue;
        out.insert(out.end(), ahead.begin() + 1, ahead.end());
        Keyhole(out, Heading(ahead, true), loopRadius);
        std::reverse(ahead.begin(), ahead.end());
        out.insert(out.end(), ahead.begin() + 1, ahead.end());
    }
    return out;
}

}  // namespace gh::ow
