#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace gh {

namespace detail {
struct WheelRecord;
struct WorldImpl;
class ContactTracker;
}  // namespace detail

/// Tyre grip against slip: rises from 0 to the extremum, falls to the asymptote, then
/// stays there; everything is multiplied by stiffness. Slip is the combined, normalised
/// slip scaled back to this direction's units.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    /// Friction coefficient at this slip (sign ignored).
    float Evaluate(float slip) const;
};

/// The wheel's ground contact of the last step.
struct WheelHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};       ///< zero in the air
    glm::vec3 forwardDir{0.0f};   ///< rolling direction in the ground plane
    glm::vec3 sidewaysDir{0.0f};  ///< axle direction in the ground plane (to the right)
    float force = 0.0f;           ///< suspension force, N
    /// (ωR − v) / max(|v|, 1 m/s): positive while the wheel spins faster than the ground
    /// goes by (driving), negative while it is braked or locked.
    float forwardSlip = 0.0f;
    /// atan2(v_side, max(|v|, 1 m/s)) in radians: positive while the contact slides right.
    float sidewaysSlip = 0.0f;
    Collider* collider = nullptr;  ///< what the wheel stands on
};

/// A wheel of a plain rigid body: a ray from the wheel's position down the body's −up
/// axis, a spring-damper suspension, and a tyre with slip-based friction. The wheel must be
/// on a descendant object of the RigidBody's object. Fields are read every step.
///
/// Suspension: the wheel centre travels from the wheel's position (fully compressed) down
/// suspensionDistance (fully extended). Under the static share of the body's weight
/// (body weight / wheels on the body) the spring sits at targetPosition (0 extended,
/// 1 compressed); `spring` is the stiffness around that point, `damper` the damping.
/// Angles are degrees; a positive steer angle turns to the right.
class WheelCollider final : public Component {
public:
    float radius = 0.5f;              ///< m
    float mass = 40.0f;               ///< kg, sets the wheel's spin inertia (½ m r²)
    float suspensionDistance = 0.3f;  ///< m of travel
    float spring = 80000.0f;          ///< N/m
    float damper = 8000.0f;           ///< N·s/m
    float targetPosition = 0.5f;      ///< 0..1
    /// Height above the contact point, along the body's up, where tyre and suspension
    /// forces act. Raising it towards the centre of mass lowers body roll.
    float forceAppPointDistance = 0.0f;
    glm::vec3 center{0.0f};  ///< offset of the wheel's position in the object's space
    WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    /// Rolling resistance: torque of this × load × radius against the spin.
    float rollingResistance = 0.01f;
    uint32_t collisionMask = kAllCollisionGroups;  ///< what the ray can stand on

    float steerAngle = 0.0f;   ///< degrees, positive to the right
    float motorTorque = 0.0f;  ///< N·m, positive drives forwards
    /// N·m, never negative; the largest float locks the wheel.
    float brakeTorque = 0.0f;

    /// Wheel centre and rotation (spin, steer and suspension travel included).
    void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;
    /// False, with a zero normal and zero slips, while the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;
    bool isGrounded() const { return grounded_; }
    /// Spin in revolutions per minute (positive rolling forwards).
    float rpm() const;
    /// Spin in rad/s.
    float angularVelocity() const { return omega_; }
    /// 0 fully extended .. 1 fully compressed.
    float compression() const { return compression_; }
    /// The enabled RigidBody this wheel belongs to, or null.
    RigidBody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    const char* typeName() const override { return "WheelCollider"; }

    ~WheelCollider() override;

private:
    friend struct detail::WheelRecord;
    friend class PhysicsWorld;
    friend struct detail::WorldImpl;
    friend class detail::ContactTracker;
    bool grounded_ = false;
    WheelHit hit_;
    float omega_ = 0.0f;
    float spin_ = 0.0f;  // rad, kept in [0, 2π)
    float compression_ = 0.0f;
    bool sliding_ = false;      // the tyre slid in the last step
    glm::vec2 gripUsed_{0.0f};  // and gave this share of its grip forwards and sideways
    detail::WheelRecord* record_ = nullptr;
};

}  // namespace gh
