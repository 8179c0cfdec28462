/*
 * Turns changes in the rigid body's velocity into a small roll and pitch of the drawn shell. Each
 * Update derives a world acceleration from two successive velocities, brings it into the truck's
 * frame, smooths it and poses the shell from the clamped angles.
 */
#include "game/vehicle/accessory_body_lean.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"

namespace gh {

void BodyLean::Update() {
    RigidBody* rb = body.get();
    GameObject* s = shell.get();
    const float dt = time().deltaTime;
    if (!rb || !s || dt <= 0.0f) return;
    const glm::vec3 v = rb->velocity();
    // The first frame only records the velocity, so a truck that is already moving does not start
    // with a jolt.
    if (!started_) {
        lastVelocity_ = v;
        started_ = true;
    }
    // Velocity changes at the physics steps, not every frame: the low-pass evens that out.
    const glm::vec3 world = (v - lastVelocity_) / dt;
    lastVelocity_ = v;
    const glm::vec3 local = glm::inverse(rb->transform().rotation()) * world;
    // The exponential keeps the smoothing rate independent of the frame rate: response 6 at 60
    // frames a second gives k of about 0.095.
    const float k = 1.0f - std::exp(-response * dt);
    accel_ += (local - accel_) * k;
    lean_ = glm::clamp(glm::vec2(accel_.x * rollPerAccel, -accel_.z * pitchPerAccel),
                       glm::vec2(-maxDegrees), glm::vec2(maxDegrees));
    const glm::quat r = glm::angleAxis(glm::radians(lean_.x), glm::vec3(0.0f, 0.0f, 1.0f)) *
                        glm::angleAxis(glm::radians(lean_.y), glm::vec3(1.0f, 0.0f, 0.0f));
    s->transform().localRotation = r;
    // This offset holds the pivot still while the shell turns around it.
    s->transform().localPosition = pivot - r * pivot;
}

void BodyLean::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "body", body);
    RequireRef(missing, "shell", shell);
}

}  // namespace gh
