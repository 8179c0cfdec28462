/*
 * Builds a rotation from perpendicular right, up and forward axes made with cross products.
 */
#include "game/vehicle/camera_math.h"

#include <glm/gtc/quaternion.hpp>

namespace gh {

glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up, const glm::quat& fallback) {
    const float length = glm::length(direction);
    if (length < 1e-6f) return fallback;
    const glm::vec3 f = direction / length;
    glm::vec3 r = glm::cross(up, f);
    // Near-parallel vectors leave almost nothing to normalize. The fallback's up and back axes are
    // perpendicular, so at least one of them still yields a right axis.
    if (glm::length(r) < 1e-4f) r = glm::cross(fallback * glm::vec3(0, 1, 0), f);
    if (glm::length(r) < 1e-4f) r = glm::cross(fallback * glm::vec3(0, 0, -1), f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

}  // namespace gh
