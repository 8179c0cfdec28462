/*
 * Keeps a body's settings and passes them to the physics world through record_, which OnEnable
 * obtains and OnDisable gives up. Velocities live in the Bullet body while it is in the world and
 * in the component otherwise. Setters store their value before telling the world, so the world can
 * read the new one. Forces and torques only add to pending sums here, while the pose functions
 * blend stepped poses for drawing.
 */
#include "engine/physics/rigid_body.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_impl.h"

namespace gh {

namespace {

// Null also while a record exists but its body is not in the world; callers then use the
// component's own values.
btRigidBody* BodyOf(detail::BodyRecord* rec) {
    return rec && rec->inWorld ? rec->body.get() : nullptr;
}

}  // namespace

// The object's own body wins over an ancestor's; a disabled or inactive one is passed over and the
// search goes on upwards.
RigidBody* RigidBody::Carrying(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (RigidBody* rb = o->GetComponent<RigidBody>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

void RigidBody::GetInterpolatedPose(glm::vec3& position, glm::quat& rotation) const {
    const Transform& t = transform();
    const detail::BodyRecord* rec = record_;
    // No blend once game code has moved the object or a parent since the watch was last taken: the
    // recorded poses would draw it back where it was.
    if (!rec || !rec->inWorld || kinematic_ || rec->watch.Changed(gameObject())) {
        position = t.position();
        rotation = t.rotation();
        return;
    }
    float a = time().fixedStepFraction;
    // With fraction 0.25, a body stepped from x = 0 to x = 4 is drawn at x = 1.
    position = glm::mix(rec->lastPosition, rec->position, a);
    rotation = glm::slerp(rec->lastRotation, rec->rotation, a);
}

void RigidBody::GetDrawnPose(const GameObject& object, glm::vec3& position,
                             glm::quat& rotation) {
    const Transform& t = object.transform();
    position = t.position();
    rotation = t.rotation();
    const RigidBody* rb = Carrying(object);
    if (!rb) return;
    glm::vec3 p;
    glm::quat q;
    rb->GetInterpolatedPose(p, q);
    const Transform& bt = rb->transform();
    // The turn from the stepped rotation to the drawn one, which swings the object's offset about
    // the body. Without any turn, a body stepped to x = 10 but drawn at 9.5 takes a camera at 12
    // to 11.5.
    const glm::quat turn = q * glm::inverse(bt.rotation());
    position = p + turn * (position - bt.position());
    rotation = glm::normalize(turn * rotation);
}

RigidBody::~RigidBody() {
    if (record_) record_->world->RemoveBody(record_);
}

void RigidBody::OnEnable() {
    if (!record_) record_ = PhysicsWorld::Of(scene()).impl().AddBody(*this);
}

void RigidBody::OnDisable() {
    if (record_) record_->world->RemoveBody(record_);
    record_ = nullptr;
}

void RigidBody::OnDestroy() {
    OnDisable();
}

void RigidBody::setMass(float kg) {
    mass_ = kg;
    if (record_) record_->world->BodyMassChanged(record_);
}

glm::vec3 RigidBody::centerOfMass() const {
    if (comSet_ || !record_) return com_;
    return record_->com;
}

void RigidBody::setCenterOfMass(const glm::vec3& local) {
    com_ = local;
    comSet_ = true;
    if (record_) record_->world->BodyMassChanged(record_);
}

void RigidBody::resetCenterOfMass() {
    comSet_ = false;
    if (record_) record_->world->BodyMassChanged(record_);
}

glm::vec3 RigidBody::worldCenterOfMass() const {
    if (btRigidBody* b = BodyOf(record_)) return detail::ToGlm(b->getCenterOfMassPosition());
    return transform().position() + transform().rotation() * centerOfMass();
}

glm::vec3 RigidBody::inertiaTensor() const {
    return inertia_;
}

void RigidBody::setInertiaTensor(const glm::vec3& moments) {
    inertia_ = moments;
    inertiaSet_ = true;
    if (record_) record_->world->BodyMassChanged(record_);
}

glm::vec3 RigidBody::velocity() const {
    if (btRigidBody* b = BodyOf(record_)) return detail::ToGlm(b->getLinearVelocity());
    return velocity_;
}

void RigidBody::setVelocity(const glm::vec3& v) {
    if (btRigidBody* b = BodyOf(record_)) {
        // The value is dropped, not kept for later, while a kinematic body is in the world.
        if (kinematic_) return;
        b->setLinearVelocity(detail::ToBt(v));
        // Bullet does not move a sleeping body, so the new velocity needs it awake.
        b->activate(true);
    } else {
        velocity_ = v;
    }
}

glm::vec3 RigidBody::angularVelocity() const {
    if (btRigidBody* b = BodyOf(record_)) return detail::ToGlm(b->getAngularVelocity());
    return angularVelocity_;
}

void RigidBody::setAngularVelocity(const glm::vec3& w) {
    if (btRigidBody* b = BodyOf(record_)) {
        if (kinematic_) return;
        b->setAngularVelocity(detail::ToBt(w));
        b->activate(true);
    } else {
        angularVelocity_ = w;
    }
}

glm::vec3 RigidBody::GetPointVelocity(const glm::vec3& worldPoint) const {
    // With an angular velocity of (0, 2, 0) and a point 1 m along x from the centre, the cross
    // product adds (0, 0, -2).
    return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

void RigidBody::AddForce(const glm::vec3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            // Mass is read now: at 2 kg an acceleration of 3 adds 6 N, and a later setMass does
            // not rescale it.
            pendingForce_ += force * mass_;
            break;
        case ForceMode::Impulse:
            pendingImpulse_ += force;
            break;
        case ForceMode::VelocityChange:
            pendingImpulse_ += force * mass_;
            break;
    }
}

void RigidBody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                                   ForceMode mode) {
    AddForce(force, mode);
    glm::vec3 torque = glm::cross(worldPoint - worldCenterOfMass(), force);
    switch (mode) {
        case ForceMode::Force:
            pendingTorque_ += torque;
            break;
        case ForceMode::Acceleration:
            pendingTorque_ += torque * mass_;
            break;
        case ForceMode::Impulse:
            pendingAngularImpulse_ += torque;
            break;
        case ForceMode::VelocityChange:
            pendingAngularImpulse_ += torque * mass_;
            break;
    }
}

void RigidBody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    // The mass-free modes scale by the inertia about the torque's axis, in body axes.
    auto scaled = [&] {
        glm::mat3 r = glm::mat3_cast(transform().rotation());
        // The transpose of a rotation is its inverse, so this gives the torque in body axes. For
        // an unturned body with inertia (1, 3, 1), (0, 2, 0) becomes (0, 6, 0).
        glm::vec3 local = glm::transpose(r) * torque;
        return r * (local * inertia_);
    };
    switch (mode) {
        case ForceMode::Force:
            pendingTorque_ += torque;
            break;
        case ForceMode::Acceleration:
            pendingTorque_ += scaled();
            break;
        case ForceMode::Impulse:
            pendingAngularImpulse_ += torque;
            break;
        case ForceMode::VelocityChange:
            pendingAngularImpulse_ += scaled();
            break;
    }
}

void RigidBody::setKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    if (record_) record_->world->BodyChanged(record_);
}

void RigidBody::setUseGravity(bool on) {
    useGravity_ = on;
    if (record_) record_->world->BodyChanged(record_);
}

void RigidBody::setDrag(float perSecond) {
    drag_ = perSecond;
    // Bullet keeps (1 - damping)^dt of the velocity each step, so 1 - exp(-drag) yields exp(-drag
    // × dt). A drag of 0.05 becomes a damping of about 0.049; a negative drag counts as zero.
    if (btRigidBody* b = BodyOf(record_))
        b->setDamping(1.0f - std::exp(-std::max(drag_, 0.0f)),
                      1.0f - std::exp(-std::max(angularDrag_, 0.0f)));
}

void RigidBody::setAngularDrag(float perSecond) {
    angularDrag_ = perSecond;
    // Bullet takes both dampings in one call, so setDrag passes the new angular value along with
    // the unchanged linear one.
    setDrag(drag_);
}

void RigidBody::setCanSleep(bool on) {
    canSleep_ = on;
    if (record_) record_->world->BodyMassChanged(record_);  // the flush settles sleeping
}

void RigidBody::WakeUp() {
    if (btRigidBody* b = BodyOf(record_)) b->activate(true);
}

}  // namespace gh
