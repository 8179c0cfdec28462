#include "game/openworld/look_at.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"

namespace gh {

void LookAt(Transform& t, const glm::vec3& target) {
    glm::vec3 dir = target - t.position();
    float len = glm::length(dir);
    if (len < 1e-6f) return;
    dir /= len;
    // Straight up or down: world up is no use as a reference, take world forward.
    glm::vec3 up = std::abs(dir.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    t.setRotation(glm::quatLookAtLH(dir, up));
}

}  // namespace gh
