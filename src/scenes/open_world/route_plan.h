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
/// Appends a keyhole turn from the last point of `out`, heading `d`: a sixth of a turn one
/// way, five sixths round the other way and a sixth back, which ends where it began facing
/// the other way.
void Keyhole(std::vector<glm::vec2>& out, glm::vec2 d, float radius);

std::vector<glm::vec2> PlanRoute(const RoadNetwork& roads, std::span<const std::string_view> stops,
                                 float loopRadius = 6.5f);

}  // namespace gh::ow
