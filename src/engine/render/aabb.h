#pragma once
#include <glm/glm.hpp>
#include <limits>

namespace gh {

/// Axis-aligned box; empty while min > max.
struct Aabb {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{-std::numeric_limits<float>::max()};

    bool empty() const { return min.x > max.x; }
    void add(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
    /// The box that holds this one after `m` (eight corners transformed).
    Aabb transformed(const glm::mat4& m) const;
};

}  // namespace gh
