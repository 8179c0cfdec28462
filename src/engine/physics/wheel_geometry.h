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

/// A pose in the world, without scale.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

/// The world pose and scale of an object, composed with quaternions up its parent chain.
void WorldPose(const GameObject& object, Pose& pose, glm::vec3& scale);

/// The wheel's mount (as Mount() gives it) and rotation, from the pose and scale of the
/// object `bodyObject` it sits below, composing only the local transforms in between
/// (most wheels are children of the body's object). False when the wheel is not below it.
bool MountBelow(const WheelCollider& w, const GameObject& bodyObject, const Pose& body,
                const glm::vec3& bodyScale, glm::vec3& mount, glm::quat& rotation);

}  // namespace gh::detail
