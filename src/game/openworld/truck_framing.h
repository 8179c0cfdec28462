#pragma once
#include <array>
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace gh {

/// How the three views frame this truck: the camera offset and the point looked at, in the
/// truck's frame, for the far chase, the near chase and the cab view. Bigger trucks are
/// seen from further back and higher up.
class TruckFraming final : public Component {
public:
    std::array<glm::vec3, 3> offsets{};
    std::array<glm::vec3, 3> looks{};
    const char* typeName() const override { return "TruckFraming"; }
};

}  // namespace gh
