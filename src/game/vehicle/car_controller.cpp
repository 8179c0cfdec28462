#include "game/vehicle/car_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicle/boost.h"
#include "game/process_state.h"
#include "game/vehicle/wheel_effects.h"

namespace gh {

Ref<CarController> CarController::Instance;
int CarController::UpgradeTorque = 0;
int CarController::Viteza = 0;
float CarController::VitezaActuala = 0.0f;

void CarController::ResetStatics() {
    Instance = nullptr;
    UpgradeTorque = 0;
    Viteza = 0;
    VitezaActuala = 0.0f;
}

namespace {

// A world pose for a child of an unscaled root (the truck's visible wheels) by its local
// values, without inverting the parent's matrix; any other object through its transform.
void SetWorldPose(Transform& t, const glm::vec3& position, const glm::quat& rotation) {
    const GameObject* parent = t.gameObject().parent();
    if (parent && !parent->parent() && parent->transform().localScale == glm::vec3(1.0f)) {
        const Transform& p = parent->transform();
        const glm::quat inv = glm::inverse(p.localRotation);
        t.localPosition = inv * (position - p.localPosition);
        t.localRotation = inv * rotation;
        return;
    }
    t.setPosition(position);
    t.setRotation(rotation);
}
const bool registered = RegisterStaticReset(&CarController::ResetStatics);

// NaN from a broken control reads as no input rather than poisoning the wheels.
float Clamp(float v, float lo, float hi) {
    return std::isnan(v) ? 0.0f : std::clamp(v, lo, hi);
}

float ULerp(float from, float to, float t) {
    return (1.0f - t) * from + t * to;
}

float CurveFactor(float x) {
    return 1.0f - (1.0f - x) * (1.0f - x);
}

float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : (v - a) / (b - a);
}

constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
}  // namespace

float CarController::AngleBetween(const glm::vec3& a, const glm::vec3& b) {
    // In double: float acos near 50 degrees moves in steps wider than a float degree's
    // ulp, which would leave the 50-degree boundary unreachable.
    const glm::dvec3 da(a), db(b);
    const double denom = std::sqrt(glm::dot(da, da) * glm::dot(db, db));
    if (denom < 1e-30) return 0.0f;
    const double c = std::clamp(glm::dot(da, db) / denom, -1.0, 1.0);
    return static_cast<float>(glm::degrees(std::acos(c)));
}

void CarController::Start() {
    Instance = this;
    m_FullTorqueOverAllWheels = static_cast<float>(UpgradeTorque);
    m_Topspeed = static_cast<float>(Viteza);
    if (WheelCollider* w0 = m_WheelColliders[0].get())
        if (RigidBody* body = w0->attachedRigidbody()) body->setCenterOfMass(m_CentreOfMassOffset);
    m_MaxHandbrakeTorque = std::numeric_limits<float>::max();
    m_Rigidbody = gameObject().GetComponent<RigidBody>();
    m_CurrentTorque = StartingTorque();
}

float CarController::StartingTorque() const {
    return m_FullTorqueOverAllWheels - m_TractionControl * m_FullTorqueOverAllWheels;
}

void CarController::Update() {
    VitezaActuala = CurrentSpeed();
    m_Topspeed = Boost::boosted ? 240.0f : 50.0f;
}

void CarController::ListUnsetReferences(std::vector<std::string>& missing) const {
    static const char* kColliders[] = {"m_WheelColliders[0]", "m_WheelColliders[1]",
                                       "m_WheelColliders[2]", "m_WheelColliders[3]"};
    static const char* kMeshes[] = {"m_WheelMeshes[0]", "m_WheelMeshes[1]", "m_WheelMeshes[2]",
                                    "m_WheelMeshes[3]"};
    static const char* kEffects[] = {"m_WheelEffects[0]", "m_WheelEffects[1]", "m_WheelEffects[2]",
                                     "m_WheelEffects[3]"};
    for (int i = 0; i < 4; ++i) {
        RequireRef(missing, kColliders[i], m_WheelColliders[i]);
        RequireRef(missing, kMeshes[i], m_WheelMeshes[i]);
        RequireRef(missing, kEffects[i], m_WheelEffects[i]);
    }
    if (!gameObject().GetComponent<RigidBody>()) missing.emplace_back("rigid body on the truck");
}

float CarController::CurrentSpeed() const {
    RigidBody* body = m_Rigidbody.get();
    return body ? glm::length(body->velocity()) * kMph : 0.0f;
}

void CarController::Move(float steering, float accel, float footbrake, float handbrake) {
    for (int i = 0; i < 4; ++i) {
        glm::vec3 position;
        glm::quat rotation;
        m_WheelColliders[i]->GetWorldPose(position, rotation);
        SetWorldPose(m_WheelMeshes[i]->transform(), position, rotation);
    }

    steering = Clamp(steering, -1.0f, 1.0f);
    m_AccelBefore = AccelInput;
    AccelInput = accel = Clamp(accel, 0.0f, 1.0f);
    // + 0: a released pedal reads 0, not -0, in telemetry.
    BrakeInput = footbrake = -1.0f * Clamp(footbrake, -1.0f, 0.0f) + 0.0f;
    handbrake = Clamp(handbrake, 0.0f, 1.0f);

    Steer(steering);
    m_WheelColliders[0]->steerAngle = m_SteerAngle;
    m_WheelColliders[1]->steerAngle = m_SteerAngle;

    SteerHelper();
    ApplyDrive(accel, footbrake);
    CapSpeed();

    if (handbrake > 0.0f) {
        const float torque = handbrake * m_MaxHandbrakeTorque;
        m_WheelColliders[2]->brakeTorque = torque;
        m_WheelColliders[3]->brakeTorque = torque;
    }

    CalculateRevs();
    GearChanging();
    AddDownForce();
    AddAirDrag();
    CheckForWheelSpin();
    TractionControl();
}

void CarController::Steer(float steering) {
    // Less lock the faster the truck goes, and the wheels turn at a steering rate rather
    // than jumping to where a key or a button puts them: a tap at speed is a small turn,
    // as on a real truck, and not a flick that throws it into a spin. They come back to
    // the middle quicker than they go out.
    constexpr float kLockHalvedAtMph = 25.0f;
    constexpr float kOutPerSecond = 2.5f;   // full lock in 0.4 s
    constexpr float kBackPerSecond = 4.0f;  // and back in 0.25 s
    const float lock = m_MaximumSteerAngle / (1.0f + CurrentSpeed() / kLockHalvedAtMph);
    const float target = steering * lock;
    const bool outwards =
        std::abs(target) > std::abs(m_SteerAngle) && target * m_SteerAngle >= 0.0f;
    const float rate = (outwards ? kOutPerSecond : kBackPerSecond) * m_MaximumSteerAngle;
    const float most = rate * time().fixedDeltaTime;
    m_SteerAngle += std::clamp(target - m_SteerAngle, -most, most);
}

void CarController::SteerHelper() {
    for (int i = 0; i < 4; ++i) {
        WheelHit hit;
        m_WheelColliders[i]->GetGroundHit(hit);
        if (hit.normal == glm::vec3(0.0f)) return;  // a wheel in the air: no assist
    }
    const float yaw = QuatToYaw(transform().rotation());
    // A change across the 0/360 wrap measures near 360 and is left alone, as is any
    // change of 10 degrees or more since the last grounded step.
    if (std::abs(m_OldRotation - yaw) < 10.0f) {
        const float turn = (yaw - m_OldRotation) * m_SteerHelper;
        RigidBody& body = *m_Rigidbody;
        body.setVelocity(glm::angleAxis(glm::radians(turn), kWorldUp) * body.velocity());
    }
    m_OldRotation = yaw;
}

bool CarController::Drives(int wheel) const {
    switch (m_CarDriveType) {
        case CarDriveType::FrontWheelDrive:
            return wheel < 2;
        case CarDriveType::RearWheelDrive:
            return wheel >= 2;
        case CarDriveType::FourWheelDrive:
            return true;
    }
    return false;
}

void CarController::ApplyDrive(float accel, float footbrake) {
    const float speed = CurrentSpeed();
    const float angle = AngleBetween(transform().forward(), m_Rigidbody->velocity());
    const bool goingForwards = speed > 5.0f && angle < 50.0f;
    const bool goingBackwards = speed > 5.0f && angle > 130.0f;
    // A fresh press of the accelerator from a standstill or a reverse starts from the
    // torque traction control holds back at start, as the first start does, instead of
    // spinning the driven wheels with the full torque it regained while the truck stood.
    if (accel > 0.0f && AccelInputBefore() == 0.0f && !goingForwards)
        m_CurrentTorque = std::min(m_CurrentTorque, StartingTorque());
    const float share = m_CarDriveType == CarDriveType::FourWheelDrive ? 0.25f : 0.5f;
    const float drive = accel * (m_CurrentTorque * share) * Governor(speed);
    // Every wheel's torques are set afresh each step: a wheel left with the reverse torque
    // of an earlier step would drive the truck backwards with no pedal pressed, and a brake
    // left on from the last step of a stop would hold it against the accelerator.
    const bool coasting = accel == 0.0f && footbrake == 0.0f;
    const float engineBrake = EngineBraking(speed) * share;
    for (int i = 0; i < 4; ++i) {
        WheelCollider& wheel = *m_WheelColliders[i];
        wheel.motorTorque = Drives(i) ? drive : 0.0f;
        wheel.brakeTorque = 0.0f;
        if (goingForwards) {
            wheel.brakeTorque = m_BrakeTorque * footbrake;
        } else if (footbrake > 0.0f) {
            wheel.motorTorque = -m_ReverseTorque * footbrake;
        } else if (goingBackwards) {
            // The accelerator brakes a truck rolling backwards, as the back pedal brakes
            // one rolling forwards, so Forward after a reverse drives off at once.
            wheel.brakeTorque = m_BrakeTorque * accel;
        }
        if (coasting && Drives(i)) wheel.brakeTorque += engineBrake;
        LimitToGrip(wheel);
    }
}

void CarController::LimitToGrip(WheelCollider& wheel) {
    // No more motor torque than the tyre can pass to the ground under its present load,
    // with some of its grip kept for cornering: more only spins the wheel up, and a tyre
    // spinning on a good surface has no sideways grip left. Slippery ground still lets it
    // spin, and traction control answers that. A wheel in the air carries no load, so it
    // gets no drive: spun up there, it would land spinning and throw the truck sideways.
    WheelHit hit;
    wheel.GetGroundHit(hit);
    constexpr float kShareForDrive = 0.85f;
    const WheelFrictionCurve& c = wheel.forwardFriction;
    const float limit = kShareForDrive * c.extremumValue * c.stiffness * hit.force * wheel.radius;
    wheel.motorTorque = std::clamp(wheel.motorTorque, -limit, limit);
}

float CarController::Governor(float mph) const {
    // The drive eases off over the last mph below the top speed instead of pushing with
    // full torque against the cap: a tyre giving all its grip to the drive has none left
    // to hold a line.
    constexpr float kBand = 2.0f;
    return std::clamp((m_Topspeed - mph) / kBand, 0.0f, 1.0f);
}

float CarController::EngineBraking(float mph) const {
    // Fades in over the first few miles per hour, so a truck let go of rolls to a
    // standstill smoothly and then holds there, as one left in gear does.
    return m_EngineBraking * std::clamp(mph / 3.0f, 0.2f, 1.0f);
}

void CarController::AddAirDrag() {
    RigidBody& body = *m_Rigidbody;
    const glm::vec3 v = body.velocity();
    constexpr float kHalfAirDensity = 0.6f;  // kg/m^3, halved
    body.AddForce(-kHalfAirDensity * m_DragArea * glm::length(v) * v);
}

void CarController::CapSpeed() {
    RigidBody& body = *m_Rigidbody;
    const glm::vec3 velocity = body.velocity();
    const float speed = glm::length(velocity);
    float factor;
    switch (m_SpeedType) {
        case SpeedType::MPH:
            factor = kMph;
            break;
        case SpeedType::KPH:
            factor = kKph;
            break;
        default:
            return;
    }
    if (speed * factor > m_Topspeed) body.setVelocity((m_Topspeed / factor) * (velocity / speed));
}

float CarController::GearRatio() const {
    // A truck started without the menu has a top speed of 0 until its first frame; 0/0
    // there would leave the gear factor, and with it the revs, NaN for good.
    if (m_Topspeed == 0.0f) return 0.0f;
    return std::abs(CurrentSpeed() / m_Topspeed);
}

void CarController::GearChanging() {
    const float f = GearRatio();
    const float upLimit = (1.0f / NoOfGears) * static_cast<float>(m_GearNum + 1);
    const float downLimit = (1.0f / NoOfGears) * static_cast<float>(m_GearNum);
    const int gear = m_GearNum;
    if (gear > 0 && f < downLimit) m_GearNum = gear - 1;
    if (f > upLimit && gear < NoOfGears - 1) m_GearNum = gear + 1;
}

void CarController::CalculateGearFactor() {
    const float f = GearRatio();
    const float lo = static_cast<float>(m_GearNum) / NoOfGears;
    const float hi = static_cast<float>(m_GearNum + 1) / NoOfGears;
    const float target = std::clamp(InverseLerp(lo, hi, f), 0.0f, 1.0f);
    const float t = std::clamp(time().fixedDeltaTime * 5.0f, 0.0f, 1.0f);
    m_GearFactor = m_GearFactor + (target - m_GearFactor) * t;
}

void CarController::CalculateRevs() {
    CalculateGearFactor();
    const float g = static_cast<float>(m_GearNum) / NoOfGears;
    const float low = ULerp(0.0f, m_RevRangeBoundary, CurveFactor(g));
    const float high = ULerp(m_RevRangeBoundary, 1.0f, g);
    Revs = ULerp(low, high, m_GearFactor);
}

void CarController::AddDownForce() {
    RigidBody* body = m_WheelColliders[0]->attachedRigidbody();
    if (!body) return;
    const glm::vec3 down = -body->gameObject().transform().up();
    body->AddForce(down * (m_Downforce * glm::length(body->velocity())));
}

bool CarController::AnySkidSoundPlaying() const {
    for (const auto& fx : m_WheelEffects)
        if (fx->PlayingAudio()) return true;
    return false;
}

void CarController::CheckForWheelSpin() {
    for (int i = 0; i < 4; ++i) {
        WheelHit hit;
        m_WheelColliders[i]->GetGroundHit(hit);
        WheelEffects& fx = *m_WheelEffects[i];
        if (std::abs(hit.forwardSlip) >= m_SlipLimit || std::abs(hit.sidewaysSlip) >= m_SlipLimit) {
            fx.EmitTyreSmoke();
            if (!AnySkidSoundPlaying()) fx.PlaySkidSound();
            continue;
        }
        if (fx.PlayingAudio()) fx.StopSkidSound();
        fx.EndSkidTrail();
    }
}

void CarController::TractionControl() {
    for (int i = 0; i < 4; ++i) {
        if (!Drives(i)) continue;
        WheelHit hit;
        m_WheelColliders[i]->GetGroundHit(hit);
        AdjustTorque(hit.forwardSlip);
    }
}

void CarController::AdjustTorque(float forwardSlip) {
    if (forwardSlip >= m_SlipLimit && m_CurrentTorque >= 0.0f) {
        m_CurrentTorque -= 10.0f * m_TractionControl;
    } else {
        m_CurrentTorque += 10.0f * m_TractionControl;
        if (m_CurrentTorque > m_FullTorqueOverAllWheels)
            m_CurrentTorque = m_FullTorqueOverAllWheels;
    }
}

}  // namespace gh
