/*
 * Ties a collider's settings to its record in the physics world. Enabling registers the collider
 * and keeps the record; disabling, destroying or deleting it removes the record again. While a
 * record exists, shape setters notify the world through it.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world_impl.h"

namespace gh {

const std::string& Collision::tag() const {
    return gameObject->tag;
}

Collider::~Collider() {
    if (record_) record_->world->RemoveCollider(record_);
}

void Collider::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::setCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::setCollisionFilter(uint32_t group, uint32_t mask) {
    group_ = group;
    mask_ = mask;
    ShapeChanged();
}

void Collider::setGrip(float grip) {
    // Only stored: unlike the shape settings, grip reports no shape change.
    grip_ = grip > 0.0f ? grip : 0.0f;  // NaN too
}

void Collider::setStationary(bool stationary) {
    if (stationary_ == stationary) return;
    stationary_ = stationary;
    ShapeChanged();
}

uint32_t Collider::effectiveGroup() const {
    // Layer 3 gives bit 8. The clamp keeps the shift within 32 bits, beyond which it is undefined.
    return group_ ? group_ : 1u << std::clamp(gameObject().layer, 0, 31);
}

const std::string& Collider::tag() const {
    return gameObject().tag;
}

RigidBody* Collider::attachedRigidbody() const {
    return RigidBody::Carrying(gameObject());
}

void Collider::OnEnable() {
    // The check keeps a repeated enable from registering twice.
    if (!record_) record_ = PhysicsWorld::Of(scene()).impl().AddCollider(*this);
}

void Collider::OnDisable() {
    if (record_) record_->world->RemoveCollider(record_);
    // Cleared so that OnDestroy and the destructor do not remove the same record again.
    record_ = nullptr;
}

void Collider::OnDestroy() {
    OnDisable();
}

void Collider::ShapeChanged() {
    // Without a record the new setting just waits in its field until the collider is enabled.
    if (record_) record_->world->ColliderChanged(record_);
}

}  // namespace gh
