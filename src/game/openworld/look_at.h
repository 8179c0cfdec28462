#pragma once
#include <glm/glm.hpp>

namespace gh {

class Transform;

/// Turns `t` so that its forward (+Z) points at `target`, keeping world up as up. Leaves it
/// as it is when the target is at its position.
void LookAt(Transform& t, const glm::vec3& target);

}  // namespace gh
