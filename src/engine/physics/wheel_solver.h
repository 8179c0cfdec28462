#pragma once
// The wheel and tyre model, on plain vectors (no Bullet). Internal.
#include <glm/glm.hpp>

#include "engine/physics/wheel_collider.h"

namespace gh::detail {

/// The body the wheels push, as the solver sees it.
struct SolverBody {
    float invMass = 0.0f;
    glm::mat3 invInertiaWorld{0.0f};
    glm::vec3 com{0.0f};  // world
    glm::vec3 v{0.0f};
    glm::vec3 w{0.0f};
};

/// One wheel for one step.
struct WheelState {
    const WheelCollider* params = nullptr;
    bool grounded = false;
    glm::vec3 up{0.0f, 1.0f, 0.0f};  // suspension axis (body up)
    glm::vec3 normal{0.0f};
    glm::vec3 point{0.0f};  // where forces act (contact point raised by the app distance)
    glm::vec3 forward{0.0f};
    glm::vec3 side{0.0f};
    float compression = 0.0f;     // m, 0..suspensionDistance
    float rawCompression = 0.0f;  // m, beyond suspensionDistance means the bump stop
    glm::vec3 groundVelocity{0.0f};
    float preload = 0.0f;  // N the spring carries at the target position
    float omega = 0.0f;    // rad/s, in and out
    // The tyre slid in the last step, and the impulse it gave, as shares of its grip
    // forwards and sideways: the solve starts from there. In and out.
    bool sliding = false;
    glm::vec2 gripUsed{0.0f};
    float grip = 1.0f;  // the ground's grip, multiplies the tyre's friction
    // Results.
    glm::vec3 impulse{0.0f};  // total impulse on the body, N·s
    float normalForce = 0.0f;
    double tyreForward = 0.0;  // forward tyre impulse, N·s (what turns the wheel)
    // In: as the last step left them; out: this step's.
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
};

/// Below this contact speed the tyre holds with its peak grip (a parked truck stays put).
constexpr float kStickySpeed = 1.0f;
/// Wheels beyond this many on one body are left out (with a warning from the world).
constexpr int kMaxWheelsPerBody = 16;
/// Slip denominators never go below this speed.
constexpr float kMinSlipSpeed = 1.0f;

/// Suspension impulses, then tyre friction within each tyre's friction ellipse, each solved
/// for all wheels and the body together; updates the body's velocities and each wheel's spin.
/// `gravityStep` is gravity × dt: both aim at the contact velocity the coming solver step
/// will see.
void SolveWheels(SolverBody& body, WheelState* wheels, int count, float dt,
                 const glm::vec3& gravityStep);

}  // namespace gh::detail
