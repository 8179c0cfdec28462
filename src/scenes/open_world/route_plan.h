#pragma once
#include <glm/glm.hpp>
#include <span>
#include <string_view>
#include <vector>

#include "scenes/open_world/road_network.h"

namespace gh::ow {

/// The drive through `stops` in order along the roads, as ground-plane points. Where the
/// drive turns back at a stop it makes a keyhole turn of `loopRadius`: inside the yard when
/// the stop is a yard, else on the road just beyond the stop.
std::vector<glm::vec2> PlanRoute(const RoadNetwork& roads, std::span<const std::string_view> stops,
                                 float loopRadius = 6.5f);

}  // namespace gh::ow
