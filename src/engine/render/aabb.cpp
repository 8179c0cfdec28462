#include "engine/render/aabb.h"

#include <cmath>

namespace gh {

Aabb Aabb::transformed(const glm::mat4& m) const {
    Aabb out;
    if (empty()) return out;
    // Centre and extents through the absolute matrix: exact for the eight corners' hull.
    glm::vec3 c = glm::vec3(m * glm::vec4(center(), 1.0f));
    glm::vec3 e = extents();
    glm::vec3 r;
    for (int i = 0; i < 3; ++i)
        r[i] = std::abs(m[0][i]) * e.x + std::abs(m[1][i]) * e.y + std::abs(m[2][i]) * e.z;
    out.min = c - r;
    out.max = c + r;
    return out;
}

}  // namespace gh
