/*
 * Holds a wheel's state between steps and answers questions about it. OnEnable registers the wheel
 * with the physics world and keeps the record that OnDisable hands back. The pose is built from
 * the mount point, the suspension's compression and the steer and spin angles, while Evaluate
 * turns slip into grip.
 */
#include "engine/physics/wheel_collider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_geometry.h"
#include "engine/physics/world_impl.h"

namespace gh {

float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::abs(slip);
    // These floors keep both divisors below positive, even with zero slips or an asymptote set
    // before the extremum.
    float exS = std::max(extremumSlip, 1e-4f);
    float asS = std::max(asymptoteSlip, exS + 1e-4f);
    float v;
    if (s <= exS) {
        float t = s / exS;
        v = extremumValue * t * (2.0f - t);  // steep at zero slip, flat at the extremum
    } else if (s < asS) {
        float t = (s - exS) / (asS - exS);
        // Smoothstep is flat at both ends, so the curve has no kink there. With the default curve,
        // slip 0.6 gives t = 0.5 and grip 0.75.
        t = t * t * (3.0f - 2.0f * t);
        v = extremumValue + (asymptoteValue - extremumValue) * t;
    } else {
        v = asymptoteValue;
    }
    return std::max(v, 0.0f) * std::max(stiffness, 0.0f);
}

WheelCollider::~WheelCollider() {
    if (record_) record_->world->RemoveWheel(record_);
}

void WheelCollider::OnEnable() {
    if (!record_) record_ = PhysicsWorld::Of(scene()).impl().AddWheel(*this);
}

void WheelCollider::OnDisable() {
    if (record_) record_->world->RemoveWheel(record_);
    record_ = nullptr;
    // Without this a disabled wheel would still report its last contact.
    grounded_ = false;
    hit_ = WheelHit{};
}

void WheelCollider::OnDestroy() {
    OnDisable();
}

RigidBody* WheelCollider::attachedRigidbody() const {
    // The body the world drives this wheel with, while it has one; else look it up.
    if (record_ && record_->body && record_->body->comp) return record_->body->comp;
    return RigidBody::Carrying(gameObject());
}

void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
    const RigidBody* rb = attachedRigidbody();
    glm::vec3 mount, up;
    glm::quat wheel;
    detail::Pose body;
    glm::vec3 scale;
    if (rb) detail::WorldPose(rb->gameObject(), body, scale);
    if (rb && detail::MountBelow(*this, rb->gameObject(), body, scale, mount, wheel)) {
        up = body.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    } else {
        mount = detail::Mount(*this);
        wheel = transform().rotation();
        up = rb ? rb->transform().up() : transform().up();
    }
    float sd = std::max(suspensionDistance, 0.0f);
    // With 0.4 m of travel and compression 0.25, the wheel centre hangs 0.3 m below its mount.
    position = mount - up * (sd * (1.0f - compression_));
    glm::quat spin = glm::angleAxis(spin_, glm::vec3(1.0f, 0.0f, 0.0f));
    // Applied right to left: spin about the axle first, then steer, then the mount's rotation.
    rotation = wheel * detail::SteerRotation(steerAngle) * spin;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    hit = hit_;
    return grounded_;
}

float WheelCollider::rpm() const {
    return omega_ * 60.0f / (2.0f * std::numbers::pi_v<float>);
}

}  // namespace gh
