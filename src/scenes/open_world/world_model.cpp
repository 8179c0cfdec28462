#include "scenes/open_world/world_model.h"

#include <cmath>

namespace gh::ow {

// The engine's yaw turns +Z towards +X for positive angles.
float WorldModel::HeadingOf(glm::vec2 dir) {
    return glm::degrees(std::atan2(dir.x, dir.y));
}

}  // namespace gh::ow
