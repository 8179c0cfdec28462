#pragma once
#include <array>
#include <glm/glm.hpp>
#include <string>

#include "game/vehicle/car_drive_type.h"

namespace gh {

/// One truck of the catalogue, in the truck's own frame: +Z forward, +Y up, origin at
/// ground level below the middle of the wheelbase when the suspension rests.
/// Defaults describe a middling 4x4; the table overrides what makes each truck itself.
struct TruckSpec {
    std::string name = "Truck";
    glm::vec3 colour{0.8f, 0.8f, 0.8f};
    float mass = 2500.0f;  ///< kg

    // Body: a chassis-and-bed box and a cab box on top of it, both full sizes in metres.
    glm::vec3 bodySize{2.0f, 0.8f, 5.0f};
    glm::vec3 bodyCentre{0.0f, 1.0f, 0.0f};
    glm::vec3 cabSize{1.9f, 0.9f, 1.6f};
    glm::vec3 cabCentre{0.0f, 1.85f, 1.2f};

    // Wheels, wheel order 0 front left, 1 front right, 2 rear left, 3 rear right.
    float wheelRadius = 0.45f;
    float wheelMass = 35.0f;  ///< kg, sets the spin inertia
    float halfTrack = 0.85f;  ///< lateral distance of each wheel centre from the middle
    float frontAxleZ = 1.6f;
    float rearAxleZ = -1.6f;
    float suspensionTravel = 0.3f;   ///< metres from full droop to full bump
    float suspensionHz = 1.5f;       ///< natural frequency of each corner's spring
    float suspensionDamping = 0.5f;  ///< share of critical damping

    // Drive model tuning, handed to the truck's CarController.
    CarDriveType driveType = CarDriveType::FourWheelDrive;
    float maxSteerAngle = 30.0f;   ///< degrees at full lock
    float steerHelper = 0.7f;      ///< 0..1
    float tractionControl = 0.8f;  ///< 0..1
    float reverseTorque = 600.0f;  ///< N m per wheel at full back pedal
    float brakeTorque = 1800.0f;   ///< N m per wheel at full back pedal
    float slipLimit = 0.4f;
    /// Deceleration of the engine held in gear once the pedals are let go, m/s^2: the
    /// engine braking torque is this for the truck's mass at its wheels.
    float coastDecel = 0.85f;
    float dragArea = 3.2f;                     ///< drag coefficient times frontal area, m^2
    glm::vec3 centreOfMass{0.0f, 0.5f, 0.0f};  ///< in the truck's frame, kept low
    float downforce = 100.0f;                  ///< N per m/s
    float revRangeBoundary = 1.0f;
    SpeedType speedType = SpeedType::MPH;

    /// Resting height of a wheel centre above the ground.
    float wheelCentreY() const { return wheelRadius; }
    /// Engine braking over the driven wheels, N m.
    float engineBraking() const { return coastDecel * mass * wheelRadius; }
    /// Wheel centre i at rest, in the truck's frame.
    glm::vec3 wheelPosition(int i) const;
};

constexpr int kTruckCount = 14;

/// The fourteen trucks by index 0..13 (truck number n is index n - 1).
const std::array<TruckSpec, kTruckCount>& TruckTable();
/// The truck of number 1..14.
const TruckSpec& TruckByNumber(int number);

}  // namespace gh
