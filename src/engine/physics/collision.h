#pragma once
#include <glm/glm.hpp>
#include <string>

namespace gh {

class Collider;
class GameObject;
class RigidBody;

/// A collision that began this step, as seen from one of the two colliders. Every pointer
/// is valid for the duration of the callback only; keep a Ref if you need it later.
struct Collision {
    GameObject* gameObject = nullptr;  ///< the other collider's own object
    Collider* collider = nullptr;      ///< the other collider
    RigidBody* rigidbody = nullptr;    ///< the other collider's body, or null when static
    Collider* thisCollider = nullptr;  ///< the collider of the receiving side
    glm::vec3 point{0.0f};             ///< a contact point, world space
    glm::vec3 normal{0.0f};            ///< unit, pointing from the other collider to this one
    glm::vec3 relativeVelocity{0.0f};  ///< this side's velocity minus the other's, at the point
    float impulse = 0.0f;              ///< normal impulse of the first step's contact (N·s)

    /// Tag of the other collider's object.
    const std::string& tag() const;
};

}  // namespace gh
