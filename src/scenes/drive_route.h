#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace gh {

class Scene;

/// A route for the route driver from a truck at `from`, facing `forward`, to `to`, as
/// ground-plane points (x, z): along the roads in the open world (turning in a yard first
/// when the way out lies behind), along the road's centre line on a career level, and
/// straight elsewhere. The last point is `to`.
std::vector<glm::vec2> PlanDriveTo(const Scene& scene, glm::vec3 from, glm::vec3 forward,
                                   glm::vec3 to);

}  // namespace gh
