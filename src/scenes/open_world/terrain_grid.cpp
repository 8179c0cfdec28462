/*
 * Computes the ground as a square grid of heights and answers questions about it. Noise gives the
 * hills, with a raised rim and a lake; pads and yards are then levelled, and the roads are cut in
 * last, over all of that. Cutting also records each grid point's distance to the nearest road and
 * how strongly it is painted. Height interpolates the finished grid and Normal is derived from
 * Height, whereas Hills and InLake are computed straight from the noise and know nothing of pads
 * or roads.
 */
#include "scenes/open_world/terrain_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "scenes/open_world/map_noise.h"

namespace gh::ow {

namespace {

constexpr float kLakeFloor = -7.0f;
constexpr float kRimStart = 620.0f;
constexpr float kRimHeight = 70.0f;
// Yards and stations are level out to their radius and blend into the land by twice that distance.
constexpr float kYardRadius = 20.0f;
constexpr float kStationRadius = 14.0f;
// Metres over which a road leaving a flat pad goes from the pad's level to its own profile.
constexpr float kPadRoadBlend = 12.0f;

// Eases from 0 to 1 with no slope at either end, so blends leave no crease. e0 and e1 must differ.
// With edges 20 and 40, x = 25 gives t = 0.25 and a result of about 0.16.
float Smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Below 1 inside the lake; the shore wanders in and out with a little noise.
float LakeEllipse(float x, float z) {
    // The result is a squared distance in units of the radii: halfway to the ellipse gives 0.25
    // before the noise.
    const glm::vec2 d = (glm::vec2(x, z) - kLake.centre) / kLake.radii;
    return glm::dot(d, d) * (1.0f + 0.22f * ValueNoise(x / 55.0f, z / 55.0f, 53));
}

// Distance from p to the rectangle (0 inside).
float OutsideRect(glm::vec2 p, glm::vec2 centre, glm::vec2 half) {
    // Each axis counts only the part beyond the half size: for a half size of (10, 5), a point
    // (13, 9) from the centre leaves (3, 4), a distance of 5.
    const glm::vec2 d = glm::max(glm::abs(p - centre) - half, glm::vec2(0.0f));
    return glm::length(d);
}

// Pads apply in table order, each pulling the result so far towards its own level, so a later pad
// wins where two overlap. The level comes from the bare hills at the pad's centre and doesn't
// depend on the other pads.
float RectPads(float x, float z, float h) {
    for (const PadDesc& pad : Pads()) {
        const float level = TerrainGrid::Hills(pad.centre.x, pad.centre.y);
        const float w =
            1.0f - Smoothstep(0.0f, pad.falloff, OutsideRect({x, z}, pad.centre, pad.halfSize));
        h = h + (level - h) * w;
    }
    return h;
}

// 1 well inside a flat pad, 0 outside it: roads running across a pad lie flat on it.
float InsidePad(glm::vec2 p) {
    // OutsideRect is 0 throughout the rectangle, so the weight is 1 right up to the edge, 0.5 at 6
    // m outside and 0 from 12 m. Yards round nodes don't count here.
    float w = 0.0f;
    for (const PadDesc& pad : Pads())
        w = std::max(w, 1.0f - Smoothstep(0.0f, kPadRoadBlend,
                                          OutsideRect(p, pad.centre, pad.halfSize)));
    return w;
}

float NodeRadius(NodeKind kind) {
    switch (kind) {
        case NodeKind::Place:
            return kYardRadius;
        case NodeKind::GasStation:
            return kStationRadius;
        default:
            return 0.0f;
    }
}

}  // namespace

float TerrainGrid::Hills(float x, float z) {
    float h = 18.0f + 16.0f * ValueNoise(x / 380.0f, z / 380.0f, 11) +
              5.0f * ValueNoise(x / 140.0f, z / 140.0f, 23) +
              1.2f * ValueNoise(x / 45.0f, z / 45.0f, 37);
    // The larger coordinate rather than the radius, so the rim follows the square edge of the map.
    const float r = std::max(std::fabs(x), std::fabs(z));
    h += kRimHeight * Smoothstep(kRimStart, kHalfSize, r) *
         (0.75f + 0.25f * ValueNoise(x / 90.0f, z / 90.0f, 41));
    // The lake: the ground falls to its floor inside the ellipse.
    const float lake = 1.0f - Smoothstep(0.45f, 1.6f, LakeEllipse(x, z));
    // Applied last, so the lake overrides hills and rim alike. An ellipse value of 1 gives a
    // weight of about 0.53, which brings ground at 20 m down to about 5.6 m.
    return h + (kLakeFloor - h) * lake;
}

// Both tests are needed: the ellipse alone would take in high shore, and the height alone would
// take in any hollow. A margin of 12 widens the radii by 12 m and accepts ground up to 1.7 m above
// the water.
bool TerrainGrid::InLake(float x, float z, float margin) {
    const glm::vec2 d = (glm::vec2(x, z) - kLake.centre) / (kLake.radii + glm::vec2(margin));
    return glm::dot(d, d) < 1.4f && Hills(x, z) < kWaterLevel + 0.5f + 0.1f * margin;
}

float TerrainGrid::Pads(float x, float z, float h) const {
    h = RectPads(x, z, h);
    for (const NodeDesc& node : Nodes()) {
        const float radius = NodeRadius(node.kind);
        // Also keeps a radius of 0 away from Smoothstep, whose two edges would then coincide.
        if (radius <= 0.0f) continue;
        const float d = glm::distance(glm::vec2(x, z), node.p);
        if (d > 2.0f * radius) continue;
        // The node's level already includes the rectangular pads, so a yard inside one takes the
        // pad's level and makes no step in it.
        const float level = RectPads(node.p.x, node.p.y, Hills(node.p.x, node.p.y));
        const float w = 1.0f - Smoothstep(radius, 2.0f * radius, d);
        h = h + (level - h) * w;
    }
    return h;
}

TerrainGrid::TerrainGrid(const RoadNetwork& roads) {
    // One more point than cells, so that both borders of the map carry points.
    n_ = static_cast<int>(std::lround(2.0f * kHalfSize / kCellSize)) + 1;
    heights_.resize(static_cast<size_t>(n_) * n_);
    for (int iz = 0; iz < n_; ++iz)
        for (int ix = 0; ix < n_; ++ix) {
            const float x = origin().x + ix * kCellSize, z = origin().y + iz * kCellSize;
            heights_[index(ix, iz)] = Pads(x, z, Hills(x, z));
        }
    // Has to follow the loop above, because the roads' shoulders blend into the heights stored
    // there.
    CutRoads(roads);
}

// Works in two passes: the first finds the nearest road for each grid point and the height it
// wants there, the second changes the grid. Heights stay untouched until every road has been seen,
// so no cut builds on another.
void TerrainGrid::CutRoads(const RoadNetwork& roads) {
    const float far = std::numeric_limits<float>::max();
    const size_t count = heights_.size();
    // Values of the nearest road found so far; they mean something only where roadDistance_ is no
    // longer far.
    std::vector<float> bestH(count, 0.0f), bestHalf(count, 0.0f), bestRough(count, 0.0f);
    roadDistance_.assign(count, far);
    auto ground = [&](glm::vec2 p) { return Pads(p.x, p.y, Hills(p.x, p.y)); };

    for (const RoadNetwork::Road& road : roads.roads()) {
        // A road needs at least two points and a length above zero: the ends are read directly and
        // the length is a divisor.
        const size_t m = road.points.size();
        // Profile: the ground along the road, averaged over some 30 m, pinned to the
        // junction heights (shared by every road meeting there) and held to kMaxGrade.
        std::vector<float> raw(m), profile(m);
        for (size_t i = 0; i < m; ++i) raw[i] = ground(road.points[i]);
        // Samples to each side, so 31 in all, reaching about 30 m both ways at the roads' sample
        // spacing.
        const int window = 15;
        for (size_t i = 0; i < m; ++i) {
            float sum = 0.0f;
            int k = 0;
            for (int j = -window; j <= window; ++j) {
                // Past an end the last sample is repeated, so the divisor stays the same. The
                // signed type matters because i + j can be negative.
                const long idx = std::clamp<long>(static_cast<long>(i) + j, 0, m - 1);
                sum += raw[idx];
                ++k;
            }
            profile[i] = sum / k;
        }
        // Averaging shifts the ends off the ground height; the shift is undone there and spread
        // evenly between. With offsets of -2 at the start and +1 at the end, the middle moves by
        // -0.5.
        const float startOffset = raw.front() - profile.front();
        const float endOffset = raw.back() - profile.back();
        for (size_t i = 0; i < m; ++i)
            profile[i] += startOffset + (endOffset - startOffset) * road.along[i] / road.length();
        // The averaged profile would tilt a road where it crosses a pad's edge, and a truck
        // left standing there rolls away: on a pad the road keeps the pad's level.
        for (size_t i = 0; i < m; ++i)
            profile[i] += (raw[i] - profile[i]) * InsidePad(road.points[i]);
        // Limits the grade going forward from the start, which can pull the far end off its
        // junction height.
        for (size_t i = 1; i < m; ++i) {
            const float rise = kMaxGrade * (road.along[i] - road.along[i - 1]);
            profile[i] = std::clamp(profile[i], profile[i - 1] - rise, profile[i - 1] + rise);
        }
        // The end is put back and the limit is run again from there. If the ends differ by more
        // than the grade allows over the whole length, the start gives way.
        profile.back() = raw.back();
        for (size_t i = m - 1; i-- > 0;) {
            const float rise = kMaxGrade * (road.along[i + 1] - road.along[i]);
            profile[i] = std::clamp(profile[i], profile[i + 1] - rise, profile[i + 1] + rise);
        }

        const float half = road.halfWidth();
        const float reach = half + kShoulder;
        const float rough = road.kind == RoadKind::Dirt     ? 0.06f
                            : road.kind == RoadKind::Gravel ? 0.035f
                                                            : 0.0f;
        for (size_t i = 0; i + 1 < m; ++i) {
            const glm::vec2 a = road.points[i], b = road.points[i + 1];
            const glm::vec2 lo = glm::min(a, b) - glm::vec2(reach),
                            hi = glm::max(a, b) + glm::vec2(reach);
            // Only grid points within reach of this segment are visited, clipped to the map; a
            // segment wholly outside gives an empty range.
            const int x0 =
                std::max(0, static_cast<int>(std::floor((lo.x - origin().x) / kCellSize)));
            const int z0 =
                std::max(0, static_cast<int>(std::floor((lo.y - origin().y) / kCellSize)));
            const int x1 =
                std::min(n_ - 1, static_cast<int>(std::ceil((hi.x - origin().x) / kCellSize)));
            const int z1 =
                std::min(n_ - 1, static_cast<int>(std::ceil((hi.y - origin().y) / kCellSize)));
            const glm::vec2 ab = b - a;
            // The floor keeps t finite when two points coincide.
            const float len2 = std::max(glm::dot(ab, ab), 1e-6f);
            for (int iz = z0; iz <= z1; ++iz)
                for (int ix = x0; ix <= x1; ++ix) {
                    const glm::vec2 p(origin().x + ix * kCellSize, origin().y + iz * kCellSize);
                    // Clamping measures to the segment's ends as well, so the outside of a bend is
                    // covered without gaps.
                    const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
                    const float d = glm::distance(p, a + ab * t);
                    const size_t k = index(ix, iz);
                    // The nearest segment wins across all roads, and the earlier one on a tie.
                    // Points beyond reach keep far, which is how the second pass recognises open
                    // ground.
                    if (d >= reach || d >= roadDistance_[k]) continue;
                    roadDistance_[k] = d;
                    bestH[k] = profile[i] + (profile[i + 1] - profile[i]) * t;
                    bestHalf[k] = half;
                    bestRough[k] = rough;
                }
        }
    }

    roadMask_.assign(count, 0.0f);
    for (int iz = 0; iz < n_; ++iz)
        for (int ix = 0; ix < n_; ++ix) {
            const size_t k = index(ix, iz);
            const float d = roadDistance_[k];
            if (d == far) continue;
            const float half = bestHalf[k];
            // Full road height to 1 m past the edge, then fading to the land by the end of the
            // shoulder.
            const float w = 1.0f - Smoothstep(half + 1.0f, half + kShoulder, d);
            float h = heights_[k] + (bestH[k] - heights_[k]) * w;
            // Ruts and stones: a little noise on the running surface of unsealed roads.
            // Not on the pads: a truck parked there stands level.
            if (d < half)
                h += bestRough[k] * (1.0f - InsidePad({origin().x + ix * kCellSize,
                                                       origin().y + iz * kCellSize})) *
                     (2.0f * HashNoise(ix, iz, 5) - 1.0f);
            heights_[k] = h;
            // Painted only well inside the road strip drawn over it: the ground shows the
            // road colour where the strip's edge cuts across a ground triangle.
            roadMask_[k] = 1.0f - Smoothstep(half - 2.0f, half - 1.0f, d);
        }
}

float TerrainGrid::sample(int ix, int iz) const {
    ix = std::clamp(ix, 0, n_ - 1);
    iz = std::clamp(iz, 0, n_ - 1);
    return heights_[index(ix, iz)];
}

float TerrainGrid::Height(float x, float z) const {
    // Positions off the map take the height of the nearest border point.
    const float fx = std::clamp((x - origin().x) / kCellSize, 0.0f, n_ - 1.0f);
    const float fz = std::clamp((z - origin().y) / kCellSize, 0.0f, n_ - 1.0f);
    // On the far border this picks the last cell with a fraction of 1, so ix + 1 stays in the
    // grid: with 5 points, fx = 4 gives ix = 3 and u = 1.
    const int ix = std::min(static_cast<int>(fx), n_ - 2);
    const int iz = std::min(static_cast<int>(fz), n_ - 2);
    const float u = fx - ix, v = fz - iz;
    const float h00 = sample(ix, iz), h10 = sample(ix + 1, iz);
    const float h01 = sample(ix, iz + 1), h11 = sample(ix + 1, iz + 1);
    // The triangle (00, 01, 10) below the diagonal u + v = 1, (10, 01, 11) above it.
    if (u + v <= 1.0f) return h00 + (h10 - h00) * u + (h01 - h00) * v;
    // Measured back from corner 11: with h11 = 4, h01 = 2, h10 = 3 and u = v = 0.75, the height is
    // 4 - 0.5 - 0.25 = 3.25.
    return h11 + (h01 - h11) * (1.0f - u) + (h10 - h11) * (1.0f - v);
}

// Slopes are taken across one cell's width centred on the point, which softens the creases between
// triangles. Level ground gives (0, 1, 0).
glm::vec3 TerrainGrid::Normal(float x, float z) const {
    const float e = 0.5f * kCellSize;
    const float dx = Height(x + e, z) - Height(x - e, z);
    const float dz = Height(x, z + e) - Height(x, z - e);
    return glm::normalize(glm::vec3(-dx, 2.0f * e, -dz));
}

float TerrainGrid::RoadMask(float x, float z) const {
    const int ix = static_cast<int>(std::lround((x - origin().x) / kCellSize));
    const int iz = static_cast<int>(std::lround((z - origin().y) / kCellSize));
    if (ix < 0 || iz < 0 || ix >= n_ || iz >= n_) return 0.0f;
    return roadMask_[index(ix, iz)];
}

// Exact only at grid points, as the nearest one answers. Beyond a road's half width plus shoulder
// the result is the largest float, the same as off the map, so it can't rank points far from
// roads.
float TerrainGrid::RoadDistance(float x, float z) const {
    const int ix = static_cast<int>(std::lround((x - origin().x) / kCellSize));
    const int iz = static_cast<int>(std::lround((z - origin().y) / kCellSize));
    if (ix < 0 || iz < 0 || ix >= n_ || iz >= n_) return std::numeric_limits<float>::max();
    return roadDistance_[index(ix, iz)];
}

}  // namespace gh::ow
