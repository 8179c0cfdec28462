#include "scenes/open_world/route_plan.h"

#include <cmath>
#include <utility>

namespace gh::ow {

namespace {
constexpr float kLoopStartBack = 6.0f;
}  // namespace

std::vector<glm::vec2> PlanRoute(const RoadNetwork& roads, std::span<const std::string_view> stops,
                                 float loopRadius) {
    std::vector<glm::vec2> out;
    bool turnedRound = false;  // the last leg ended in a keyhole short of its yard's centre
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        std::vector<glm::vec2> leg = roads.Path(stops[i], stops[i + 1]);
        if (leg.empty()) continue;
        const glm::vec2 from = leg.front();
        size_t skip = out.empty() ? 0 : 1;
        while (turnedRound && skip + 1 < leg.size() &&
               glm::distance(leg[skip], from) < kLoopStartBack + 0.5f)
            ++skip;
        out.insert(out.end(), leg.begin() + skip, leg.end());
        turnedRound = false;
        const bool turnsBack = i + 2 < stops.size() && Node(stops[i + 1]).kind == NodeKind::Place;
        if (!turnsBack || out.size() < 2) continue;
        // A keyhole turn: a sixth of a turn to the left, five sixths round to the right and a
        // sixth to the left again, which comes back to where it began facing the other way.
        // It begins a little short of the yard's centre so that it stays inside the yard.
        const glm::vec2 centre = out.back();
        const glm::vec2 d = glm::normalize(centre - out[out.size() - 2]);
        while (out.size() > 2 && glm::distance(out.back(), centre) < kLoopStartBack) out.pop_back();
        glm::vec2 p = out.back();
        float heading = std::atan2(d.y, d.x);
        const float step = 1.5f;
        const float third = glm::radians(60.0f), big = glm::radians(300.0f);
        for (auto [turn, sign] :
             {std::pair{third, 1.0f}, std::pair{big, -1.0f}, std::pair{third, 1.0f}}) {
            const int n = static_cast<int>(std::ceil(turn * loopRadius / step));
            const float dh = sign * turn / n, ds = turn * loopRadius / n;
            for (int k = 0; k < n; ++k) {
                // Chord of each small arc, so the points stay on the circles.
                p += ds * glm::vec2(std::cos(heading + 0.5f * dh), std::sin(heading + 0.5f * dh));
                heading += dh;
                out.push_back(p);
            }
        }
        turnedRound = true;
    }
    return out;
}

}  // namespace gh::ow
