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

void ClearContact(WheelCollider& w, WheelHit& hit, bool& grounded, float& compression) {
    (void)w;
    hit = WheelHit{};
    grounded = false;
    compression = 0.0f;
}

}  // namespace

void WorldImpl::StepWheels(float dt) {
    glm::vec3 g = ToGlm(world.getGravity());
    // Kept between steps, filled wheel by wheel.
    wheelStates.resize(kMaxWheelsPerBody);
    wheelContacts.resize(kMaxWheelsPerBody);
    WheelState* states = wheelStates.data();
    WheelContact* contactsOf = wheelContacts.data();
    for (auto& bp : bodies) {
        BodyRecord& b = *bp;
        if (b.wheels.empty()) continue;
        bool drivable = b.inWorld && !b.comp->kinematic_;
        btRigidBody& body = *b.body;
        const btTransform& xf = body.getWorldTransform();
        glm::quat bodyRot = glm::normalize(ToGlm(xf.getRotation()));
        const Pose bodyPose{ToGlm(xf.getOrigin()) - bodyRot * b.com, bodyRot};
        glm::vec3 bodyScale = b.comp->transform().worldScale();
        glm::vec3 up = bodyRot * glm::vec3(0.0f, 1.0f, 0.0f);
        int n = static_cast<int>(b.wheels.size());
        float preload = b.comp->useGravity_ ? b.comp->mass_ * glm::length(g) / n : 0.0f;
        // One broadphase query for all of this body's wheel rays, then each ray against
        // the few objects found.
        WheelRay rays[kMaxWheelsPerBody];
        glm::quat wheelRot[kMaxWheelsPerBody];
        glm::vec3 lo(1e30f), hi(-1e30f);
        for (int i = 0; i < n; ++i) {
            const WheelCollider& wc = *b.wheels[i]->comp;
            float r = std::max(wc.radius, 0.01f);
            float sd = std::max(wc.suspensionDistance, 1e-3f);
            glm::vec3 mount;
            if (!MountBelow(wc, b.comp->gameObject(), bodyPose, bodyScale, mount, wheelRot[i])) {
                mount = Mount(wc);
                wheelRot[i] = wc.transform().rotation();
            }
            // The ray starts a radius above the mount so a wheel pressed into the ground
            // still finds the surface (and the bump stop engages).
            rays[i] = {mount + up * r, mount - up * (sd + r), wc.collisionMask};
            lo = glm::min(lo, glm::min(rays[i].from, rays[i].to));
            hi = glm::max(hi, glm::max(rays[i].from, rays[i].to));
        }
        bool listed = drivable && WheelCandidates(lo, hi, b, wheelCandidates);
        const btCollisionObject* hitObjects[kMaxWheelsPerBody] = {};
        if (listed) {
            for (int i = 0; i < n; ++i) contactsOf[i] = WheelContact{};
            CastAmong(wheelCandidates, n, rays, contactsOf, hitObjects);
        } else if (drivable) {
            for (int i = 0; i < n; ++i) {
                contactsOf[i] = WheelContact{};
                if (!CastRay(ToBt(rays[i].from), ToBt(rays[i].to), rays[i].mask, false, &b,
                             contactsOf[i].hit, nullptr, &hitObjects[i]))
                    hitObjects[i] = nullptr;
            }
        }
        for (int i = 0; i < n; ++i) {
            WheelCollider& wc = *b.wheels[i]->comp;
            WheelState& s = states[i];
            s = WheelState{};
            s.params = &wc;
            s.omega = wc.omega_;
            s.sliding = wc.sliding_;
            s.gripUsed = wc.gripUsed_;
            s.forwardSlip = wc.hit_.forwardSlip;
            s.sidewaysSlip = wc.hit_.sidewaysSlip;
            s.preload = preload;
            s.up = up;
            if (!drivable) {
                contactsOf[i] = WheelContact{};
                continue;
            }
            const btCollisionObject* obj = hitObjects[i];
            if (!obj) continue;
            float r = std::max(wc.radius, 0.01f);
            float sd = std::max(wc.suspensionDistance, 1e-3f);
            const RaycastHit& hit = contactsOf[i].hit;
            glm::vec3 nrm = hit.normal;
            if (glm::dot(nrm, up) < 0.0f) nrm = -nrm;
            glm::vec3 axle =
                wheelRot[i] * SteerRotation(wc.steerAngle) * glm::vec3(1.0f, 0.0f, 0.0f);
            glm::vec3 side = axle - nrm * glm::dot(axle, nrm);
            if (glm::dot(side, side) < 1e-6f || glm::dot(nrm, up) < 0.1f) continue;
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
                    contactsOf[i].ground = ground;
                    s.groundVelocity = ToGlm(ground->getVelocityInLocalPoint(
                        ToBt(s.point) - ground->getCenterOfMassPosition()));
                }
            }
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
        for (int i = 0; i < n; ++i) {
            WheelCollider& wc = *b.wheels[i]->comp;
            const WheelState& s = states[i];
            wc.omega_ = s.omega;
            wc.sliding_ = s.sliding;
            wc.gripUsed_ = s.gripUsed;
            if (!s.grounded) {
                ClearContact(wc, wc.hit_, wc.grounded_, wc.compression_);
                continue;
            }
            if (btRigidBody* ground = contactsOf[i].ground; ground && ground->getInvMass() > 0.0f) {
                ground->activate(true);
                ground->applyImpulse(ToBt(-s.impulse),
                                     ToBt(s.point) - ground->getCenterOfMassPosition());
            }
            wc.grounded_ = true;
            wc.compression_ = s.compression / std::max(wc.suspensionDistance, 1e-3f);
            WheelHit& h = wc.hit_;
            h.point = contactsOf[i].hit.point;
            h.normal = s.normal;
            h.forwardDir = s.forward;
            h.sidewaysDir = s.side;
            h.force = s.normalForce;
            h.forwardSlip = s.forwardSlip;
            h.sidewaysSlip = s.sidewaysSlip;
            h.collider = contactsOf[i].hit.collider;
        }
    }
    // Wheels without a body to carry them only spin down under their brakes.
    for (auto& wp : wheels) {
        if (wp->body) continue;
        WheelCollider& wc = *wp->comp;
        ClearContact(wc, wc.hit_, wc.grounded_, wc.compression_);
        float inertia = std::max(0.5f * wc.mass * wc.radius * wc.radius, 1e-3f);
        double dw = std::clamp(static_cast<double>(wc.brakeTorque), 0.0, 1e30) * dt / inertia;
        double om = wc.omega_ + static_cast<double>(wc.motorTorque) * dt / inertia;
        wc.omega_ = static_cast<float>(om > 0 ? std::max(om - dw, 0.0) : std::min(om + dw, 0.0));
    }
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
