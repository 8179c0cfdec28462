#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace gh {

namespace detail {
struct ColliderRecord;
struct WorldImpl;
class ContactTracker;
}  // namespace detail

/// The shape kinds the physics layer builds.
enum class ColliderShape { Box, Sphere, Capsule, ConvexHull, Mesh, Heightfield };

/// Base of every collider. A collider on an object with a RigidBody, or on a descendant of
/// one, is part of that body (several colliders form one compound); any other collider is
/// static and follows its object's transform when moved. Triggers are sensors: they report
/// enter and exit but push nothing. Shape settings are read when the collider is enabled;
/// the setters rebuild an enabled collider. Each (collider, collider) pair enters and exits
/// on its own, so a body with two colliders inside one trigger gives two enters.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);

    /// Offset of the shape in the object's local space.
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& center);

    /// The enabled RigidBody on this object or its nearest ancestor with one, or null.
    RigidBody* attachedRigidbody() const;

    /// Group bits of this collider; 0 (the default) means the bit of the object's layer.
    uint32_t collisionGroup() const { return group_; }
    uint32_t collisionMask() const { return mask_; }
    /// Two colliders meet when each one's group is in the other's mask.
    void setCollisionFilter(uint32_t group, uint32_t mask);
    /// The group bits in effect (the layer's bit when no group was set).
    uint32_t effectiveGroup() const;

    /// Grip of this surface for the tyres of wheels standing on it: multiplies their
    /// friction, from the step they touch it (1 ordinary ground; mud or ice less). Never
    /// negative.
    float grip() const { return grip_; }
    void setGrip(float grip);

    /// A stationary collider promises that its object never moves while the collider is
    /// enabled (terrain, buildings): the world then never checks it for moves, which it
    /// otherwise does every step for each collider without a body. Changing the flag takes
    /// effect like a shape change.
    bool stationary() const { return stationary_; }
    void setStationary(bool stationary);

    /// Tag of this collider's object.
    const std::string& tag() const;

    /// Which subclass this is (the world builds the matching shape).
    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// Subclasses call this after a shape setting changed.
    void ShapeChanged();

private:
    friend struct detail::ColliderRecord;
    friend class PhysicsWorld;
    friend struct detail::WorldImpl;
    friend class detail::ContactTracker;
    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
    uint32_t group_ = 0;
    uint32_t mask_ = kAllCollisionGroups;
    float grip_ = 1.0f;
    bool stationary_ = false;
    detail::ColliderRecord* record_ = nullptr;  // set while registered with a world
};

}  // namespace gh
