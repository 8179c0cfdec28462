#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace gh {

namespace detail {
struct BodyRecord;
struct WorldImpl;
class ContactTracker;
}  // namespace detail

/// A dynamic (or kinematic) body made of the colliders on its object and its descendants.
/// After every step the body writes its pose to the object's transform; moving the
/// transform from game code teleports the body. A kinematic body follows its transform
/// and pushes dynamic bodies. Values set before the body is enabled are kept and applied.
class RigidBody final : public Component {
public:
    ~RigidBody() override;

    /// The enabled RigidBody on `object` or on its nearest ancestor with one, or null.
    static RigidBody* Carrying(const GameObject& object);

    float mass() const { return mass_; }
    void setMass(float kg);

    /// Centre of mass in the object's local space. Until set it is the volume-weighted
    /// centre of the colliders.
    glm::vec3 centerOfMass() const;
    void setCenterOfMass(const glm::vec3& local);
    /// Back to the centre computed from the colliders.
    void resetCenterOfMass();
    glm::vec3 worldCenterOfMass() const;

    /// Principal moments of inertia about the centre of mass, body axes. Until set they
    /// come from the colliders' shapes and the mass.
    glm::vec3 inertiaTensor() const;
    void setInertiaTensor(const glm::vec3& moments);

    /// Velocity of the centre of mass, m/s, world space.
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    /// rad/s, world space.
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& w);
    /// Velocity of a world point moving with the body.
    glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;

    /// Accumulated for the next step; a Force lasts exactly one step.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    /// Linear and angular drag, 1/s: velocity shrinks by exp(-drag × dt) each step.
    float drag() const { return drag_; }
    float angularDrag() const { return angularDrag_; }
    void setDrag(float perSecond);
    void setAngularDrag(float perSecond);
    /// Bodies may sleep when they come to rest; a body with wheels never does.
    bool canSleep() const { return canSleep_; }
    void setCanSleep(bool on);
    void WakeUp();

    /// Where to draw the body's object this frame: between its poses after the last two
    /// steps, by how far the frame has run past the last one (Time::fixedStepFraction), so
    /// motion looks even at frame rates that are not the step rate. The transform keeps the
    /// stepped pose that physics and game code work with. A body that game code moved since
    /// the step, a kinematic one, or one outside a world is drawn where its transform is.
    void GetInterpolatedPose(glm::vec3& position, glm::quat& rotation) const;
    /// The world pose `object` is drawn at: its own, carried along with the interpolated pose
    /// of the body it belongs to (if any). For cameras that follow a moving body.
    static void GetDrawnPose(const GameObject& object, glm::vec3& position, glm::quat& rotation);

    /// True while the body is in a physics world (enabled in a live scene).
    bool inWorld() const { return record_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    const char* typeName() const override { return "RigidBody"; }

private:
    friend struct detail::BodyRecord;
    friend class PhysicsWorld;
    friend struct detail::WorldImpl;
    friend class detail::ContactTracker;
    float mass_ = 1.0f;
    bool comSet_ = false;
    glm::vec3 com_{0.0f};
    bool inertiaSet_ = false;
    glm::vec3 inertia_{1.0f};
    glm::vec3 velocity_{0.0f};  // held while not in a world
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 pendingForce_{0.0f};  // N, for the next step
    glm::vec3 pendingTorque_{0.0f};
    glm::vec3 pendingImpulse_{0.0f};  // N·s
    glm::vec3 pendingAngularImpulse_{0.0f};
    bool kinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool canSleep_ = true;
    detail::BodyRecord* record_ = nullptr;
};

}  // namespace gh
