#pragma once
// A ray against a height grid, walking only the cells the ray crosses. The wheels cast
// several rays a step against terrain; this keeps each one to a few cells. Internal.
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <initializer_list>
#include <utility>

namespace gh::detail {

/// A grid as the collision shape holds it: sample (x, z) is at
/// ((x - (columns-1)/2) * scale.x, (h - mid) * scale.y, (z - (rows-1)/2) * scale.z),
/// each cell split along its (0,1)-(1,0) diagonal.
struct HeightGrid {
    const float* heights = nullptr;
    int columns = 0;
    int rows = 0;
    glm::vec3 scale{1.0f};
    float mid = 0.0f;
};

/// Narrows [t0, t1] to the part of the segment o + t·d inside the box lo..hi on the axes
/// listed in `axes`; false when nothing is left. Inline: every wheel ray clips, and a
/// constant list of axes then unrolls.
inline bool ClipToBox(const glm::vec3& o, const glm::vec3& d, const glm::vec3& lo,
                      const glm::vec3& hi, std::initializer_list<int> axes, float& t0,
                      float& t1) {
    for (int k : axes) {
        if (std::abs(d[k]) < 1e-12f) {
            if (o[k] < lo[k] || o[k] > hi[k]) return false;
            continue;
        }
        float a = (lo[k] - o[k]) / d[k], b = (hi[k] - o[k]) / d[k];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

/// First crossing of the segment from→to (shape space) with the surface, from either side:
/// `t` in [0, 1] along the segment and the unit surface normal (upward side).
bool RayHeightGrid(const HeightGrid& grid, const glm::vec3& from, const glm::vec3& to, float& t,
                   glm::vec3& normal);

}  // namespace gh::detail
