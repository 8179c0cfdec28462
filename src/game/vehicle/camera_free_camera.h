#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace gh {

/// A free-flying camera for looking around a scene: "Horizontal"/"Vertical" fly, E and Q
/// lift, the pointer turns, the wheel zooms, Left Alt frees the pointer.
class FreeCamera final : public Component {
public:
    float MoveSpeed = 0.0f;              ///< top movement per frame along each axis
    float MoveAccelerationSpeed = 0.0f;  ///< how fast Velocity approaches its target, per second
    float RotateSpeed = 0.0f;            ///< degrees per unit of pointer movement
    glm::vec3 Velocity{0.0f};            ///< movement per frame, in the camera's own axes

    static constexpr float kMinFieldOfView = 5.0f;
    static constexpr float kMaxFieldOfView = 150.0f;

    void Update() override;
    const char* typeName() const override { return "FreeCamera"; }
};

}  // namespace gh
