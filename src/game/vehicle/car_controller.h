#pragma once
#include <array>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/reference_check.h"
#include "game/vehicle/car_drive_type.h"

namespace gh {

class GameObject;
class RigidBody;
class WheelCollider;
class WheelEffects;

/// A truck's tuning as its scene sets it; every field has the default a scene may leave.
/// Wheel order: 0 and 1 front (they steer), 2 and 3 rear (the handbrake holds them).
struct CarTuning {
    CarDriveType m_CarDriveType = CarDriveType::FourWheelDrive;
    std::array<Ref<WheelCollider>, 4> m_WheelColliders{};
    std::array<Ref<GameObject>, 4> m_WheelMeshes{};
    std::array<Ref<WheelEffects>, 4> m_WheelEffects{};
    glm::vec3 m_CentreOfMassOffset{0.0f};  ///< body-local; applied at start
    float m_MaximumSteerAngle = 0.0f;      ///< degrees at full steering
    float m_SteerHelper = 0.0f;            ///< 0..1 share of a heading change the velocity follows
    float m_TractionControl = 0.0f;        ///< 0..1 torque step size and share held back at start
    float m_FullTorqueOverAllWheels = 0.0f;
    float m_ReverseTorque = 0.0f;  ///< per wheel at full back pedal
    float m_MaxHandbrakeTorque = 0.0f;
    float m_Downforce = 100.0f;  ///< newtons per metre per second
    SpeedType m_SpeedType = SpeedType::MPH;
    float m_Topspeed = 200.0f;
    float m_RevRangeBoundary = 1.0f;
    float m_SlipLimit = 0.0f;
    float m_BrakeTorque = 0.0f;  ///< per wheel at full back pedal
    /// Brake torque over the driven wheels while no pedal is pressed (the engine held in
    /// gear), N m; it holds a stopped truck too.
    float m_EngineBraking = 0.0f;
    /// Drag coefficient times frontal area, m^2: air drag of ½ ρ v² times this.
    float m_DragArea = 0.0f;
};

/// The drive model: turns steering and pedals into steer angles and wheel torques, and
/// keeps the gearbox, revs, speed cap, steering assist, downforce, skid effects and
/// traction control around that.
class CarController : public Component, public ReferenceChecked, private CarTuning {
public:
    static constexpr int NoOfGears = 5;
    /// The truck that started last.
    static Ref<CarController> Instance;
    /// Drive torque and starting top speed every truck takes at start (the menu sets them).
    static int UpgradeTorque;
    static int Viteza;
    /// The truck's speed in miles per hour, written every frame.
    static float VitezaActuala;
    static void ResetStatics();

    static constexpr float kMph = 2.2369363f;  ///< miles per hour in one metre per second
    static constexpr float kKph = 3.6f;

    /// Replaces the tuning (scene builders, before the scene starts).
    void Configure(const CarTuning& tuning) { static_cast<CarTuning&>(*this) = tuning; }
    const CarTuning& tuning() const { return *this; }

    void Start() override;
    void Update() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;

    /// One physics step of driving; out-of-range inputs are clamped.
    void Move(float steering, float accel, float footbrake, float handbrake);

    /// Speed of the body in miles per hour, whatever m_SpeedType says.
    float CurrentSpeed() const;
    float MaxSpeed() const { return m_Topspeed; }
    float CurrentSteerAngle() const { return m_SteerAngle; }
    float Revs = 0.0f;
    float AccelInput = 0.0f;
    float BrakeInput = 0.0f;

    // Run-time state, read by telemetry and tests.
    int GearNum() const { return m_GearNum; }
    float GearFactor() const { return m_GearFactor; }
    float CurrentTorque() const { return m_CurrentTorque; }
    float OldRotation() const { return m_OldRotation; }

    /// Angle in degrees between two directions (0 when either is zero).
    static float AngleBetween(const glm::vec3& a, const glm::vec3& b);

private:
    void Steer(float steering);
    void SteerHelper();
    void ApplyDrive(float accel, float footbrake);
    bool Drives(int wheel) const;
    float StartingTorque() const;
    float AccelInputBefore() const { return m_AccelBefore; }
    float EngineBraking(float mph) const;
    float Governor(float mph) const;
    void LimitToGrip(WheelCollider& wheel);
    void AddAirDrag();
    void CapSpeed();
    void CalculateGearFactor();
    void CalculateRevs();
    void GearChanging();
    void AddDownForce();
    void CheckForWheelSpin();
    bool AnySkidSoundPlaying() const;
    void TractionControl();
    void AdjustTorque(float forwardSlip);
    float GearRatio() const;

    float m_SteerAngle = 0.0f;
    int m_GearNum = 0;
    float m_GearFactor = 0.0f;
    float m_OldRotation = 0.0f;
    float m_CurrentTorque = 0.0f;
    float m_AccelBefore = 0.0f;  // the accelerator of the step before
    Ref<RigidBody> m_Rigidbody;
};

}  // namespace gh
