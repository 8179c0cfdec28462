/*
 * Turns the tables of nodes and roads into a graph whose roads are finely stepped curves, and
 * answers questions about it: routes, spots along a road, directions at a node and the distance to
 * the nearest road. The constructor does all the building, and the queries only read the result.
 * Nodes are numbered in table order and roads in the order they were added, with roadsAt_ listing
 * the roads that meet at each node. Each road also stores the running length at every point, which
 * placing by fraction and route lengths depend on, and a bounding box that speeds up the distance
 * search.
 */
#include "scenes/open_world/road_network.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <queue>

namespace gh::ow {

namespace {

// Uniform Catmull-Rom between p1 and p2.
glm::vec2 CatmullRom(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t) {
    // Gives p1 at t = 0 and p2 at t = 1. The tangent at p1 is half of p2 - p0, so neighbouring
    // pieces that share their points join without a kink.
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// The curve through `control`; `before` and `after` are the neighbours beyond its ends
// (the ends themselves when the road stops there), which set the tangents at the ends.
std::vector<glm::vec2> Smooth(const std::vector<glm::vec2>& control, glm::vec2 before,
                              glm::vec2 after) {
    // The control list must not be empty. Each span adds its points from k = 1, so a bend shared
    // by two spans is stored once.
    std::vector<glm::vec2> out{control.front()};
    const size_t n = control.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        glm::vec2 p0 = i == 0 ? before : control[i - 1], p1 = control[i], p2 = control[i + 1];
        glm::vec2 p3 = i + 2 < n ? control[i + 2] : after;
        // Rounds up, so a span 2.5 steps long is cut into 3 pieces. At least one piece is made,
        // which keeps the division below valid when two control points coincide.
        const int steps =
            std::max(1, static_cast<int>(std::ceil(glm::distance(p1, p2) / RoadNetwork::kStep)));
        for (int k = 1; k <= steps; ++k)
            out.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(k) / steps));
    }
    return out;
}

}  // namespace

RoadNetwork::RoadNetwork() {
    const auto nodes = Nodes();
    roadsAt_.resize(nodes.size());
    // Kept for a second pass, because smoothing one road may need the bends of another that comes
    // later in the table.
    std::vector<std::vector<glm::vec2>> controls;
    for (const RoadDesc& d : ow::Roads()) {
        Road r;
        r.a = nodeIndex(d.a);
        r.b = nodeIndex(d.b);
        assert(r.a >= 0 && r.b >= 0 && "a road names a node the tables lack");
        r.kind = d.kind;
        std::vector<glm::vec2> control{nodes[r.a].p};
        control.insert(control.end(), d.via.begin(), d.via.end());
        control.push_back(nodes[r.b].p);
        controls.push_back(std::move(control));
        // Taken before the road is pushed, so the size is the index it is about to get.
        roadsAt_[r.a].push_back(static_cast<int>(roads_.size()));
        roadsAt_[r.b].push_back(static_cast<int>(roads_.size()));
        roads_.push_back(std::move(r));
    }
    // Where exactly two roads meet (a station, a mark on a street) they run on as one curve;
    // elsewhere each road leaves its node heading for its next bend.
    auto beyond = [&](size_t ri, int node) {
        // Returning the node's own position tells Smooth that the road ends here.
        const glm::vec2 at = nodes[node].p;
        if (roadsAt_[node].size() != 2) return at;
        const size_t other =
            roadsAt_[node][0] == static_cast<int>(ri) ? roadsAt_[node][1] : roadsAt_[node][0];
        const auto& c = controls[other];
        // The other road's control point next to the node. Both indices are valid because each
        // list holds at least its two end nodes.
        return roads_[other].a == node ? c[1] : c[c.size() - 2];
    };
    for (size_t i = 0; i < roads_.size(); ++i) {
        Road& r = roads_[i];
        r.points = Smooth(controls[i], beyond(i, r.a), beyond(i, r.b));
        r.along.resize(r.points.size());
        r.along[0] = 0.0f;
        r.lo = r.hi = r.points[0];
        for (size_t k = 1; k < r.points.size(); ++k) {
            r.along[k] = r.along[k - 1] + glm::distance(r.points[k - 1], r.points[k]);
            r.lo = glm::min(r.lo, r.points[k]);
            r.hi = glm::max(r.hi, r.points[k]);
        }
    }
}

// Gives -1 for an unknown name, which callers have to rule out before using it as an index.
int RoadNetwork::nodeIndex(std::string_view name) const {
    const auto nodes = Nodes();
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

glm::vec2 RoadNetwork::nodePosition(int node) const {
    return Nodes()[node].p;
}

// Dijkstra's search from one node. Afterwards via holds the road by which each node is reached,
// which lets Path walk back to the start; the start and any node that cannot be reached keep -1,
// and the latter an infinite distance.
void RoadNetwork::ShortestFrom(int from, std::vector<float>& dist, std::vector<int>& via) const {
    const float inf = std::numeric_limits<float>::infinity();
    dist.assign(roadsAt_.size(), inf);
    via.assign(roadsAt_.size(), -1);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    dist[from] = 0.0f;
    open.push({0.0f, from});
    while (!open.empty()) {
        auto [d, n] = open.top();
        open.pop();
        // A node is queued again whenever a shorter way to it turns up, so older, longer entries
        // are dropped here.
        if (d > dist[n]) continue;
        for (int ri : roadsAt_[n]) {
            const Road& r = roads_[ri];
            const int other = r.a == n ? r.b : r.a;
            const float nd = d + r.length();
            if (nd < dist[other]) {
                dist[other] = nd;
                via[other] = ri;
                open.push({nd, other});
            }
        }
    }
}

// Both names must be in the node table. The result is infinity when no road connects them.
float RoadNetwork::Distance(std::string_view from, std::string_view to) const {
    std::vector<float> dist;
    std::vector<int> via;
    ShortestFrom(nodeIndex(from), dist, via);
    return dist[nodeIndex(to)];
}

std::vector<glm::vec2> RoadNetwork::Path(std::string_view from, std::string_view to) const {
    std::vector<float> dist;
    std::vector<int> via;
    const int start = nodeIndex(from);
    ShortestFrom(start, dist, via);
    std::vector<glm::vec2> out;
    // Walk back from the goal, prepending each road in driving order.
    for (int n = nodeIndex(to); n != start && via[n] >= 0;) {
        const Road& r = roads_[via[n]];
        std::vector<glm::vec2> leg = r.points;
        // Points are stored from a to b, but the leg has to end at n, so it is turned round when n
        // is the road's a end.
        if (r.a == n) std::reverse(leg.begin(), leg.end());
        if (!out.empty()) leg.pop_back();  // shared with the leg after it
        out.insert(out.begin(), leg.begin(), leg.end());
        n = r.a == n ? r.b : r.a;
    }
    return out;
}

// Accepts the two names in either order. If several roads join the same pair, the first in the
// table is returned.
int RoadNetwork::roadBetween(std::string_view a, std::string_view b) const {
    const int ia = nodeIndex(a), ib = nodeIndex(b);
    for (size_t i = 0; i < roads_.size(); ++i)
        if ((roads_[i].a == ia && roads_[i].b == ib) || (roads_[i].a == ib && roads_[i].b == ia))
            return static_cast<int>(i);
    return -1;
}

glm::vec2 RoadNetwork::PointAt(int road, float fraction, glm::vec2* direction) const {
    const Road& r = roads_[road];
    const float s = std::clamp(fraction, 0.0f, 1.0f) * r.length();
    // Finds the first point beyond s. With running lengths 0, 2, 4 and 6 and a fraction of 0.5, s
    // is 3, so i is 2 and t is 0.5, halfway along the second segment.
    size_t i = std::upper_bound(r.along.begin(), r.along.end(), s) - r.along.begin();
    // At the very end no point lies beyond s and the search runs off the list, so the index is
    // pulled back to the last segment.
    i = std::clamp<size_t>(i, 1, r.points.size() - 1);
    const glm::vec2 p0 = r.points[i - 1], p1 = r.points[i];
    const float seg = r.along[i] - r.along[i - 1];
    const float t = seg > 0.0f ? (s - r.along[i - 1]) / seg : 0.0f;
    if (direction) *direction = glm::normalize(p1 - p0);
    return glm::mix(p0, p1, t);
}

glm::vec2 RoadNetwork::SpotPosition(const RoadSpot& spot, glm::vec2* direction) const {
    const int road = roadBetween(spot.a, spot.b);
    assert(road >= 0 && "a spot names a road the tables lack");
    // A spot's fraction counts from its own first name, while the road may be stored the other way
    // round. Then 0.25 becomes 0.75 and the direction is flipped, so it still points from spot.a
    // to spot.b.
    const bool reversed = roads_[road].a != nodeIndex(spot.a);
    glm::vec2 p = PointAt(road, reversed ? 1.0f - spot.fraction : spot.fraction, direction);
    if (direction && reversed) *direction = -*direction;
    return p;
}

glm::vec2 RoadNetwork::ExitDirection(int node) const {
    if (roadsAt_[node].empty()) return {0.0f, 1.0f};
    const Road& r = roads_[roadsAt_[node].front()];
    // Looks three points along the first road listed, or to its far end if it is shorter, so the
    // result follows the road's general course rather than its first small step.
    const glm::vec2 next =
        r.a == node ? r.points[std::min<size_t>(3, r.points.size() - 1)]
                    : r.points[r.points.size() - 1 - std::min<size_t>(3, r.points.size() - 1)];
    return glm::normalize(next - nodePosition(node));
}

glm::vec2 RoadNetwork::ThroughDirection(int node) const {
    if (roadsAt_[node].size() != 2) return ExitDirection(node);
    auto out = [&](int ri) {
        const Road& r = roads_[ri];
        const size_t k = std::min<size_t>(5, r.points.size() - 1);  // some 10 m along
        const glm::vec2 far = r.a == node ? r.points[k] : r.points[r.points.size() - 1 - k];
        return glm::normalize(far - nodePosition(node));
    };
    // The two outward directions are nearly opposite on a through road, so their difference points
    // from the first road towards the second. On a straight one, (1, 0) - (-1, 0) normalises to
    // (1, 0); on a bend it gives the direction midway through.
    return glm::normalize(out(roadsAt_[node][1]) - out(roadsAt_[node][0]));
}

float RoadNetwork::DistanceToRoad(glm::vec2 p) const {
    float best = std::numeric_limits<float>::infinity();
    for (const Road& r : roads_) {
        // The distance from p to the road's bounding box, zero when inside. No point of the road
        // can be nearer than that, so the whole road is skipped once something closer is known.
        if (glm::length(glm::max(glm::max(r.lo - p, p - r.hi), glm::vec2(0.0f))) >= best) continue;
        for (size_t i = 0; i + 1 < r.points.size(); ++i) {
            const glm::vec2 a = r.points[i], ab = r.points[i + 1] - a;
            // Projects p onto the segment and clamps to its ends. The small minimum avoids
            // dividing by zero when two points coincide.
            const float t =
                std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
            best = std::min(best, glm::distance(p, a + ab * t));
        }
    }
    return best;
}

std::vector<glm::vec2> RoadNetwork::RoadAhead(int node, glm::vec2 dir, float length) const {
    std::vector<glm::vec2> best;
    float bestDot = 0.5f;  // within 60 degrees of straight on
    for (int ri : roadsAt_[node]) {
        std::vector<glm::vec2> pts = roads_[ri].points;
        if (roads_[ri].b == node) std::reverse(pts.begin(), pts.end());
        if (pts.size() < 3) continue;
        const float d = glm::dot(glm::normalize(pts[2] - pts[0]), dir);
        if (d <= bestDot) continue;
        bestDot = d;
        best.clear();
        float along = 0.0f;
        // The length is tested before a point is added, so the result runs just past it: with
        // points 2 apart and a length of 5 it ends at 6. A shorter road is returned whole.
        for (size_t i = 0; i < pts.size() && along <= length; ++i) {
            if (i > 0) along += glm::distance(pts[i - 1], pts[i]);
            best.push_back(pts[i]);
        }
    }
    return best;
}

}  // namespace gh::ow
