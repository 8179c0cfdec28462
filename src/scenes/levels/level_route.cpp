/*
 * Turns a level's table entry into a road and the land around it. The constructor sums slopes into
 * two tables, sideways position and height by distance, and sizes the terrain grid from them; the
 * other methods only read. Lookup interpolates the tables, and heading, ground height, road mask
 * and water levels build on it, so terrain, water and obstacles agree on where the road lies.
 * Height layers valley, noise, walls and the cuts for fords and ravines over the road.
 */
#include "scenes/levels/level_route.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/constants.hpp>

namespace gh {
namespace {

constexpr float kTau = glm::two_pi<float>();
// Room for the valley either side of the road's widest swing.
constexpr float kGridMargin = 66.0f;
// How steeply the valley walls, the ends and the ravine sides climb (rise per metre).
constexpr float kWallGrade = 0.9f;
// The terrain under a ford lies this far below the road; the riverbed collider sits above it.
constexpr float kFordDip = 1.4f;
constexpr float kFordBed = 0.85f;
constexpr float kFordBank = 7.0f;
constexpr float kRavineEdge = 2.5f;
constexpr float kRavineWater = 1.2f;

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Lattice noise in -1..1, the same for every build.
float Lattice(int x, int z) {
    // Unsigned arithmetic wraps by definition, so negative coordinates and overflowing products
    // still give a fixed result.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffff) / 32767.5f - 1.0f;
}

float ValueNoise(float x, float z) {
    // Floor rather than truncation, so x = -0.5 falls in cell -1 with fraction 0.5 and the noise
    // has no seam at zero.
    const float fx = std::floor(x), fz = std::floor(z);
    const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
    const float tx = Smooth(x - fx), tz = Smooth(z - fz);
    const float a = Lattice(ix, iz), b = Lattice(ix + 1, iz);
    const float c = Lattice(ix, iz + 1), d = Lattice(ix + 1, iz + 1);
    return glm::mix(glm::mix(a, b, tx), glm::mix(c, d, tx), tz);
}

float Noise(float x, float z) {
    return 0.7f * ValueNoise(x / 23.0f, z / 23.0f) + 0.3f * ValueNoise(x / 9.0f + 17.0f, z / 9.0f);
}

}  // namespace

// One inside a..b, easing to zero at ramp metres outside: with a ramp of 7, a point 3.5 m out gets
// 0.5. The ramp must be above zero.
float LevelRoute::Zone(float z, float a, float b, float ramp) {
    if (z >= a && z <= b) return 1.0f;
    const float out = z < a ? a - z : z - b;
    return 1.0f - Smooth(out / ramp);
}

// Keeps a pointer to desc, so the entry has to outlive the route.
LevelRoute::LevelRoute(const LevelDesc& desc) : desc_(&desc) {
    const float L = desc.length;
    // The road runs level and straight through these stretches: the start, the finish, the
    // bridges and the fords. Elsewhere it follows its hills and curves.
    struct Span {
        float a, b;
    };
    std::vector<Span> flat{{-kLeadIn - 10.0f, 12.0f}, {L - 12.0f, L + kLeadIn + 10.0f}};
    for (const LevelFeature& f : desc.features) {
        if (f.kind == LevelFeature::Kind::Bridge)
            flat.push_back({f.start - 10, f.start + f.length + 10});
        if (f.kind == LevelFeature::Kind::Ford)
            flat.push_back({f.start - 12, f.start + f.length + 12});
    }
    auto straight = [&](float z) {
        float w = 0.0f;
        for (const Span& s : flat) w = std::max(w, Zone(z, s.a, s.b, 25.0f));
        return w;
    };

    // Integrate the slopes, not the heights, so easing into a level stretch never steepens
    // the road beyond its own hills.
    tableMin_ = -kLeadIn - 10.0f;
    // The two extra entries make up for rounding down and give the last point a neighbour to
    // interpolate towards.
    const int n = static_cast<int>((L + 2.0f * kLeadIn + 20.0f) / kTableStep) + 2;
    x_.resize(n);
    y_.resize(n);
    const float A = desc.hillHeight, hw = desc.hillWave;
    const float C = desc.curveAmp, cw = desc.curveWave;
    float x = 0.0f, y = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float z = tableMin_ + i * kTableStep;
        x_[i] = x;
        y_[i] = y;
        // Zero inside a level stretch, so x and y stay constant there; the slopes return over the
        // 25 m around it.
        const float keep = 1.0f - straight(z);
        // The slope of two added waves. With height 2 and wave 160 the factor is 0.079, and the
        // cosine terms add up to 1.3 at most, so the grade stays within 0.103.
        float dy = A * kTau / hw *
                   (0.7f * std::cos(kTau * z / hw) + 0.6f * std::cos(2.0f * kTau * z / hw + 1.3f));
        dy = std::clamp(dy, -kMaxGrade, kMaxGrade) * keep;
        const float dx = C * kTau / cw * std::cos(kTau * z / cw + 0.4f) * keep;
        x += dx * kTableStep;
        y += dy * kTableStep;
    }
    // The start line stands at the origin.
    const float x0 = Lookup(x_, 0.0f), y0 = Lookup(y_, 0.0f);
    for (int i = 0; i < n; ++i) {
        x_[i] -= x0;
        y_[i] -= y0;
    }

    const auto [lo, hi] = std::minmax_element(x_.begin(), x_.end());
    columns_ = static_cast<int>(std::ceil((*hi - *lo + 2.0f * kGridMargin) / kSpacing)) + 1;
    rows_ = static_cast<int>(std::ceil((L + 2.0f * kLeadIn) / kSpacing)) + 1;
    gridMin_ = {*lo - kGridMargin, -kLeadIn};
    // Taken from the rounded-up counts, so the far corner can lie up to a cell beyond the size
    // asked for.
    gridMax_ = gridMin_ + glm::vec2(columns_ - 1, rows_ - 1) * kSpacing;
}

float LevelRoute::Lookup(const std::vector<float>& table, float z) const {
    // Beyond the table the end values hold. The 1.001 keeps i + 1 in range: with 500 entries f
    // stops at 498.999, so i is 498.
    const float f = std::clamp((z - tableMin_) / kTableStep, 0.0f, table.size() - 1.001f);
    const int i = static_cast<int>(f);
    return glm::mix(table[i], table[i + 1], f - i);
}

float LevelRoute::CentreX(float z) const {
    return Lookup(x_, z);
}
float LevelRoute::RoadY(float z) const {
    return Lookup(y_, z);
}

float LevelRoute::HeadingDeg(float z) const {
    // Central difference over 2 m: a sideways shift of 2 gives 45 degrees, positive towards +X.
    const float dx = CentreX(z + 1.0f) - CentreX(z - 1.0f);
    return glm::degrees(std::atan2(dx, 2.0f));
}

float LevelRoute::Grade(float z) const {
    // The samples are 1 m apart, so their difference is already the rise per metre.
    return (RoadY(z + 0.5f) - RoadY(z - 0.5f));
}

float LevelRoute::Height(float x, float z) const {
    const LevelDesc& d = *desc_;
    const float road = RoadY(z);
    const float off = std::abs(x - CentreX(z));
    const float half = 0.5f * d.roadWidth;
    // On a 12 m road the valley starts to rise 8 m from the centre line and is at full height by
    // 36 m. The noise below starts at 7.5 m, so the road itself stays smooth.
    const float side = Smooth((off - half - 2.0f) / 28.0f);
    float rise = d.valleyHeight * side +
                 Noise(x, z) * (0.3f + 2.5f * side) * Smooth((off - half - 1.5f) / 4.5f);
    if (off > kWallDistance) rise += (off - kWallDistance) * kWallGrade;
    // The climb starts 25 m inside the grid, so it adds 22.5 m at the first row.
    const float endA = -kLeadIn + 25.0f, endB = d.length + kLeadIn - 25.0f;
    if (z < endA) rise += (endA - z) * kWallGrade;
    if (z > endB) rise += (z - endB) * kWallGrade;
    float h = road + rise;
    for (const LevelFeature& f : d.features) {
        if (f.kind == LevelFeature::Kind::Ford) {
            h -= kFordDip * Zone(z, f.start, f.start + f.length, kFordBank);
        } else if (f.kind == LevelFeature::Kind::Bridge) {
            const float a = f.start, b = f.start + f.length;
            const float p = z >= a && z <= b
                                ? 1.0f
                                : std::max(0.0f, 1.0f - (z < a ? a - z : z - b) / kRavineEdge);
            // Blends to one fixed floor level across the whole width, overriding the hills and
            // walls.
            h = glm::mix(h, RoadY(a) - kRavineDepth, p);
        }
    }
    return h;
}

float LevelRoute::RoadMask(float x, float z) const {
    const float off = std::abs(x - CentreX(z));
    const float half = 0.5f * desc_->roadWidth;
    // Full to the road's edge and gone 1.2 m beyond it. The loop then clears it over ravines,
    // where the bridge carries the way.
    float mask = 1.0f - Smooth((off - half) / 1.2f);
    for (const LevelFeature& f : desc_->features)
        if (f.kind == LevelFeature::Kind::Bridge)
            mask *= 1.0f - Zone(z, f.start, f.start + f.length, kRavineEdge);
    return mask;
}

float LevelRoute::FordBedY(const LevelFeature& ford) const {
    return RoadY(ford.start) - kFordBed;
}

float LevelRoute::FordSurfaceY(const LevelFeature& ford) const {
    // The size is measured up from the bed: 0.5 puts the surface 0.35 m below the road.
    return FordBedY(ford) + ford.size;
}

float LevelRoute::BridgeDeckY(const LevelFeature& bridge) const {
    return RoadY(bridge.start);
}

float LevelRoute::RavineWaterY(const LevelFeature& bridge) const {
    return RoadY(bridge.start) - kRavineDepth + kRavineWater;
}

bool LevelRoute::InWater(float z, float margin) const {
    // Tests only the distance along the road, whatever the sideways position.
    for (const LevelFeature& f : desc_->features)
        if ((f.kind == LevelFeature::Kind::Bridge || f.kind == LevelFeature::Kind::Ford) &&
            z > f.start - margin && z < f.start + f.length + margin)
            return true;
    return false;
}

std::vector<float> LevelRoute::SampleGrid() const {
    // Row by row along z, each row running along x; the collider and the terrain mesh are both
    // given the array in this order.
    std::vector<float> heights(static_cast<size_t>(columns_) * rows_);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            heights[static_cast<size_t>(r) * columns_ + c] =
                Height(gridMin_.x + c * kSpacing, gridMin_.y + r * kSpacing);
    return heights;
}

}  // namespace gh
