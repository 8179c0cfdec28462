#pragma once
#include "engine/core/component.h"

namespace gh {

/// Moves its object straight from the second axis registry, without physics.
class DriveCar : public Component {
public:
    float speed = 10.0f;           ///< metres per second at full "Vertical"
    float rotationSpeed = 100.0f;  ///< degrees per second at full "Horizontal"

    void Update() override;
};

}  // namespace gh
