#pragma once
#include <glm/glm.hpp>
#include <span>
#include <string_view>
#include <vector>

#include "scenes/open_world/road_network.h"

namespace gh::ow {

/// The drive through `stops` in order along the roads, as ground-plane points. Where a
/// stop is a yard at the end of a spur the route loops round inside the yard and leaves
/// the way it came; `loopRadius` is the loop's radius.
std::vector<glm::vec2> PlanRoute(const RoadNetwork& roads, std::span<const std::string_view> stops,
                                 float loopRadius = 8.0f);

}  // namespace gh::ow
