#pragma once
#include <cstdint>

#include "scenes/open_world/road_network.h"
#include "scenes/open_world/terrain_grid.h"

namespace gh::ow {

/// Collision groups of the open world. Water is felt only by cargo items: trucks drive
/// along the lake bed rather than on its surface, and lost cargo lands on the water.
namespace groups {
constexpr uint32_t kDefault = 1u << 0;  // the group of layer 0, what everything else is in
constexpr uint32_t kWater = 1u << 10;
constexpr uint32_t kCargo = 1u << 11;
}  // namespace groups

/// The computed map a build works from: the road centrelines and the ground heights.
struct WorldModel {
    RoadNetwork roads;
    TerrainGrid terrain{roads};

    /// World position of a node of the tables on the ground, raised by `lift`.
    glm::vec3 At(std::string_view node, float lift = 0.0f) const {
        return terrain.Ground(Node(node).p, lift);
    }
    /// Heading in degrees (0 = +Z, clockwise seen from above) of a ground-plane direction.
    static float HeadingOf(glm::vec2 dir);
};

}  // namespace gh::ow
