#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/physics/wheel_geometry.h"
#include "engine/physics/wheel_solver.h"
#include "engine/physics/world_impl.h"

namespace gh::detail {

namespace {

void ClearContact(WheelHit& hit, bool& grounded, float& compression) {
    hit = WheelHit{};
    grounded = false;
    compression = 0.0f;
}

}  // namespace

// Where a body stands this step, and where each of its wheels' rays goes.
struct WorldImpl::BodyFrame {
    Pose pose;
    glm::vec3 up;
    float preload = 0.0f;  ///< each wheel's share of the body's weight
    int wheels = 0;
    WheelRay rays[kMaxWheelsPerBody];
    glm::quat wheelRot[kMaxWheelsPerBody];
    glm::vec3 lo{1e30f}, hi{-1e30f};  ///< the box round every ray

    BodyFrame(const BodyRecord& b, const glm::vec3& gravity) {
        const btTransform& xf = b.body->getWorldTransform();
        const glm::quat bodyRot = glm::normalize(ToGlm(xf.getRotation()));
        pose = {ToGlm(xf.getOrigin()) - bodyRot * b.com, bodyRot};
        const glm::vec3 bodyScale = b.comp->transform().worldScale();
        up = bodyRot * glm::vec3(0.0f, 1.0f, 0.0f);
        wheels = static_cast<int>(b.wheels.size());
        preload = b.comp->useGravity_ ? b.comp->mass_ * glm::length(gravity) / wheels : 0.0f;
        for (int i = 0; i < wheels; ++i) {
            const WheelCollider& wc = *b.wheels[i]->comp;
            float r = std::max(wc.radius, 0.01f);
            float sd = std::max(wc.suspensionDistance, 1e-3f);
            glm::vec3 mount;
            if (!MountBelow(wc, b.comp->gameObject(), pose, bodyScale, mount, wheelRot[i])) {
                mount = Mount(wc);
                wheelRot[i] = wc.transform().rotation();
            }
            // The ray starts a radius above the mount so a wheel pressed into the ground
            // still finds the surface (and the bump stop engages).
            rays[i] = {mount + up * r, mount - up * (sd + r), wc.collisionMask};
            lo = glm::min(lo, glm::min(rays[i].from, rays[i].to));
            hi = glm::max(hi, glm::max(rays[i].from, rays[i].to));
        }
    }
};

// One broadphase query for all of the body's wheel rays, then each ray against the few
// objects found; ray by ray against the world when there are too many.
void WorldImpl::CastWheelRays(const BodyRecord& b, const BodyFrame& frame, bool drivable,
                              WheelContact* contacts, const btCollisionObject** hitObjects) {
    const int n = frame.wheels;
    if (drivable && WheelCandidates(frame.lo, frame.hi, b, wheelCandidates)) {
        for (int i = 0; i < n; ++i) contacts[i] = WheelContact{};
        CastAmong(wheelCandidates, n, frame.rays, contacts, hitObjects);
    } else if (drivable) {
        for (int i = 0; i < n; ++i) {
            contacts[i] = WheelContact{};
            const WheelRay& ray = frame.rays[i];
            if (!CastRay(ToBt(ray.from), ToBt(ray.to), ray.mask, false, &b, contacts[i].hit,
                         nullptr, &hitObjects[i]))
                hitObjects[i] = nullptr;
        }
    }
}

// The solver's view of wheel `index`: what it kept from the last step and, when its ray hit
// ground it can stand on, the contact's frame, compression, grip and the ground's motion.
void WorldImpl::SenseWheel(const WheelCollider& wc, const BodyFrame& frame, int index,
                           const btCollisionObject* obj, WheelContact& contact, WheelState& s) {
    s = WheelState{};
    s.params = &wc;
    s.omega = wc.omega_;
    s.sliding = wc.sliding_;
    s.gripUsed = wc.gripUsed_;
    s.forwardSlip = wc.hit_.forwardSlip;
    s.sidewaysSlip = wc.hit_.sidewaysSlip;
    s.preload = frame.preload;
    s.up = frame.up;
    if (!obj) return;
    const glm::vec3 up = frame.up;
    float r = std::max(wc.radius, 0.01f);
    float sd = std::max(wc.suspensionDistance, 1e-3f);
    const RaycastHit& hit = contact.hit;
    glm::vec3 nrm = hit.normal;
    if (glm::dot(nrm, up) < 0.0f) nrm = -nrm;
    glm::vec3 axle =
        frame.wheelRot[index] * SteerRotation(wc.steerAngle) * glm::vec3(1.0f, 0.0f, 0.0f);
    glm::vec3 side = axle - nrm * glm::dot(axle, nrm);
    if (glm::dot(side, side) < 1e-6f || glm::dot(nrm, up) < 0.1f) return;
    side = glm::normalize(side);
    s.grounded = true;
    s.normal = nrm;
    s.side = side;
    s.forward = glm::cross(side, nrm);
    float fromMount = hit.distance - r;
    s.rawCompression = sd + r - fromMount;
    s.compression = std::clamp(s.rawCompression, 0.0f, sd);
    s.point = hit.point + up * wc.forceAppPointDistance;
    if (hit.collider) s.grip = hit.collider->grip();
    if (auto* ground = const_cast<btRigidBody*>(btRigidBody::upcast(obj))) {
        if (ground->getInvMass() > 0.0f || ground->isKinematicObject()) {
            contact.ground = ground;
            s.groundVelocity = ToGlm(ground->getVelocityInLocalPoint(
                ToBt(s.point) - ground->getCenterOfMassPosition()));
        }
    }
}

// The solved wheel back on its collider, and its push on a ground that moves.
void WorldImpl::ApplyWheelResult(WheelCollider& wc, const WheelState& s,
                                 const WheelContact& contact) {
    wc.omega_ = s.omega;
    wc.sliding_ = s.sliding;
    wc.gripUsed_ = s.gripUsed;
    if (!s.grounded) {
        ClearContact(wc.hit_, wc.grounded_, wc.compression_);
        return;
    }
    if (btRigidBody* ground = contact.ground; ground && ground->getInvMass() > 0.0f) {
        ground->activate(true);
        ground->applyImpulse(ToBt(-s.impulse), ToBt(s.point) - ground->getCenterOfMassPosition());
    }
    wc.grounded_ = true;
    wc.compression_ = s.compression / std::max(wc.suspensionDistance, 1e-3f);
    WheelHit& h = wc.hit_;
    h.point = contact.hit.point;
    h.normal = s.normal;
    h.forwardDir = s.forward;
    h.sidewaysDir = s.side;
    h.force = s.normalForce;
    h.forwardSlip = s.forwardSlip;
    h.sidewaysSlip = s.sidewaysSlip;
    h.collider = contact.hit.collider;
}

// A wheel without a body to carry it only spins down under its brake.
void WorldImpl::SpinDownLoose(WheelCollider& wc, float dt) {
    ClearContact(wc.hit_, wc.grounded_, wc.compression_);
    float inertia = std::max(0.5f * wc.mass * wc.radius * wc.radius, 1e-3f);
    double dw = std::clamp(static_cast<double>(wc.brakeTorque), 0.0, 1e30) * dt / inertia;
    double om = wc.omega_ + static_cast<double>(wc.motorTorque) * dt / inertia;
    wc.omega_ = static_cast<float>(om > 0 ? std::max(om - dw, 0.0) : std::min(om + dw, 0.0));
}

void WorldImpl::StepWheels(float dt) {
    const glm::vec3 g = ToGlm(world.getGravity());
    // Kept between steps, filled wheel by wheel.
    wheelStates.resize(kMaxWheelsPerBody);
    wheelContacts.resize(kMaxWheelsPerBody);
    WheelState* states = wheelStates.data();
    WheelContact* contacts = wheelContacts.data();
    for (auto& bp : bodies) {
        BodyRecord& b = *bp;
        if (b.wheels.empty()) continue;
        const bool drivable = b.inWorld && !b.comp->kinematic_;
        btRigidBody& body = *b.body;
        const BodyFrame frame(b, g);
        const int n = frame.wheels;
        const btCollisionObject* hitObjects[kMaxWheelsPerBody] = {};
        CastWheelRays(b, frame, drivable, contacts, hitObjects);
        for (int i = 0; i < n; ++i) {
            if (!drivable) contacts[i] = WheelContact{};
            SenseWheel(*b.wheels[i]->comp, frame, i, drivable ? hitObjects[i] : nullptr,
                       contacts[i], states[i]);
        }
        SolverBody sb;
        if (drivable) {
            sb.invMass = body.getInvMass();
            sb.invInertiaWorld = ToGlm(body.getInvInertiaTensorWorld());
            sb.com = ToGlm(body.getCenterOfMassPosition());
            sb.v = ToGlm(body.getLinearVelocity());
            sb.w = ToGlm(body.getAngularVelocity());
        }
        SolveWheels(sb, states, n, dt, b.comp->useGravity_ ? g * dt : glm::vec3(0.0f));
        if (drivable) {
            body.setLinearVelocity(ToBt(sb.v));
            body.setAngularVelocity(ToBt(sb.w));
        }
        for (int i = 0; i < n; ++i) ApplyWheelResult(*b.wheels[i]->comp, states[i], contacts[i]);
    }
    for (auto& wp : wheels)
        if (!wp->body) SpinDownLoose(*wp->comp, dt);
}

void WorldImpl::UpdateWheelPoses(float dt) {
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    for (auto& wp : wheels) {
        WheelCollider& wc = *wp->comp;
        // The pose itself is derived from the transforms when asked for.
        wc.spin_ = std::fmod(wc.spin_ + wc.omega_ * dt, kTwoPi);
        if (wc.spin_ < 0.0f) wc.spin_ += kTwoPi;
    }
}

}  // namespace gh::detail
