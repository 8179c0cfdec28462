#pragma once
#include <cstdint>
#include <glm/glm.hpp>

namespace gh {

class Collider;
class RigidBody;

/// Every collision group bit set: the default mask of colliders, casts and wheels.
constexpr uint32_t kAllCollisionGroups = 0xFFFFFFFFu;

/// How AddForce and AddTorque interpret their argument.
enum class ForceMode {
    Force,           ///< newtons, spread over the next step
    Acceleration,    ///< m/s², spread over the next step, mass ignored
    Impulse,         ///< N·s, applied at the next step
    VelocityChange,  ///< m/s, applied at the next step, mass ignored
};

/// What a ray or sphere cast hit.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;  ///< along the cast direction, from the origin
    Collider* collider = nullptr;
    RigidBody* rigidbody = nullptr;  ///< the body the collider belongs to, or null
};

}  // namespace gh
