#pragma once
// Where a wheel sits, shared by the step and the pose query. Internal.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/wheel_collider.h"

namespace gh::detail {

inline glm::quat SteerRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

/// The wheel centre at full compression: the wheel's position plus its center offset.
inline glm::vec3 Mount(const WheelCollider& w) {
    const Transform& t = w.transform();
    return t.position() + t.rotation() * w.center;
}

}  // namespace gh::detail
