#include "engine/physics/heightfield_ray.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gh::detail {

namespace {

// Two-sided segment-triangle test; t along the segment direction d (unnormalised).
bool Triangle(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b,
              const glm::vec3& c, float& t, glm::vec3& n) {
    glm::vec3 e1 = b - a, e2 = c - a;
    glm::vec3 p = glm::cross(d, e2);
    float det = glm::dot(e1, p);
    if (std::abs(det) < 1e-12f) return false;
    float inv = 1.0f / det;
    glm::vec3 s = o - a;
    float u = glm::dot(s, p) * inv;
    if (u < -1e-6f || u > 1.0f + 1e-6f) return false;
    glm::vec3 q = glm::cross(s, e1);
    float v = glm::dot(d, q) * inv;
    if (v < -1e-6f || u + v > 1.0f + 1e-6f) return false;
    float tt = glm::dot(e2, q) * inv;
    if (tt < 0.0f || tt > 1.0f) return false;
    t = tt;
    n = glm::cross(e1, e2);
    return true;
}

// floor() as an int for cell indices, without the library call (x86-64's baseline has
// no rounding instruction). Same result as static_cast<int>(std::floor(x)).
int FloorToInt(float x) {
    int i = static_cast<int>(x);
    // Far below the grid (never after clipping) the conversion already saturates.
    return x < static_cast<float>(i) && i != std::numeric_limits<int>::min() ? i - 1 : i;
}

}  // namespace

bool RayHeightGrid(const HeightGrid& g, const glm::vec3& from, const glm::vec3& to, float& t,
                   glm::vec3& normal) {
    if (!g.heights || g.columns < 2 || g.rows < 2) return false;
    // Grid space: x and z in cells, y in raw height units. The map is affine, so t carries
    // over unchanged.
    glm::vec3 half(0.5f * (g.columns - 1), g.mid, 0.5f * (g.rows - 1));
    glm::vec3 o = from / g.scale + half, e = to / g.scale + half;
    glm::vec3 d = e - o;
    // Clip to the grid's footprint.
    float t0 = 0.0f, t1 = 1.0f;
    glm::vec3 hiCorner(g.columns - 1.0f, 0.0f, g.rows - 1.0f);
    if (!ClipToBox(o, d, glm::vec3(0.0f), hiCorner, {0, 2}, t0, t1)) return false;
    // The segment's hit on the two triangles of cell (cx, cz), if any.
    auto cellHit = [&](int cx, int cz) {
        auto H = [&](int x, int z) { return g.heights[z * g.columns + x]; };
        glm::vec3 a(cx, H(cx, cz), cz), b(cx, H(cx, cz + 1), cz + 1);
        glm::vec3 c(cx + 1, H(cx + 1, cz), cz), e2(cx + 1, H(cx + 1, cz + 1), cz + 1);
        float best = 2.0f, tt;
        glm::vec3 n(0.0f), bestN(0.0f, 1.0f, 0.0f);
        if (Triangle(o, d, a, b, c, tt, n) && tt < best) best = tt, bestN = n;
        if (Triangle(o, d, c, b, e2, tt, n) && tt < best) best = tt, bestN = n;
        if (best > 1.0f) return false;
        t = best;
        // Back to shape space: normals scale by the inverse of the grid's scale.
        glm::vec3 ns = bestN / g.scale;
        if (ns.y < 0.0f) ns = -ns;
        normal = glm::normalize(ns);
        return true;
    };
    glm::vec3 p = o + d * t0;
    int cx = std::clamp(FloorToInt(p.x), 0, g.columns - 2);
    int cz = std::clamp(FloorToInt(p.z), 0, g.rows - 2);
    // The whole segment over one cell (a wheel's ray, near vertical): no walk.
    glm::vec3 q = o + d * t1;
    if (FloorToInt(q.x) == cx && FloorToInt(q.z) == cz)
        return cellHit(cx, cz);
    int stepX = d.x > 0 ? 1 : -1, stepZ = d.z > 0 ? 1 : -1;
    // t at which the walk crosses the next cell border in x and in z.
    auto border = [&](float pos, float dir, int cell, int step) {
        if (std::abs(dir) < 1e-12f) return 1e30f;
        float edge = static_cast<float>(step > 0 ? cell + 1 : cell);
        return (edge - pos) / dir;
    };
    float nextX = border(o.x, d.x, cx, stepX), nextZ = border(o.z, d.z, cz, stepZ);
    float dtX = std::abs(d.x) < 1e-12f ? 1e30f : 1.0f / std::abs(d.x);
    float dtZ = std::abs(d.z) < 1e-12f ? 1e30f : 1.0f / std::abs(d.z);
    for (int guard = 0; guard < g.columns + g.rows + 2; ++guard) {
        if (cellHit(cx, cz)) return true;
        float tNext = std::min(nextX, nextZ);
        if (tNext > t1) return false;
        if (nextX < nextZ) {
            cx += stepX;
            nextX += dtX;
        } else {
            cz += stepZ;
            nextZ += dtZ;
        }
        if (cx < 0 || cz < 0 || cx > g.columns - 2 || cz > g.rows - 2) return false;
    }
    return false;
}

}  // namespace gh::detail
