/*
 * Turns one row of the truck table into a drivable object tree. BuildTruck makes the root and its
 * body first, hangs two box colliders and four wheels on it, and copies the drive settings into a
 * CarTuning. AddWheel derives each spring from the truck's mass, and the pointers to the finished
 * wheels go into the same CarTuning. CarController is configured last, because it needs all four
 * wheels in place.
 */
#include "game/vehicle/truck_prefab.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/car_user_control.h"
#include "game/vehicle/truck_table.h"
#include "game/vehicle/wheel_effects.h"

namespace gh {
namespace {

// Share of the suspension travel left below the wheel at rest.
constexpr float kRestPosition = 0.5f;

GameObject& AddBox(Scene& scene, GameObject& root, const char* name, const glm::vec3& centre,
                   const glm::vec3& size) {
    GameObject& o = scene.CreateObject(name, &root);
    o.tag = root.tag;  // triggers look at the tag of the collider's own object
    o.transform().localPosition = centre;
    o.AddComponent<BoxCollider>().setSize(size);
    return o;
}

// Wheel i sits above its resting place by the unused half of the travel: with 0.3 m of travel the
// object is 0.15 m higher than wheelPosition(i).
WheelCollider& AddWheel(Scene& scene, GameObject& root, const TruckSpec& s, int i) {
    GameObject& o = scene.CreateObject("Wheel" + std::to_string(i), &root);
    // The wheel's own position is the fully compressed one; at rest the centre hangs
    // (1 - kRestPosition) of the travel below it, at wheelPosition().
    o.transform().localPosition =
        s.wheelPosition(i) + glm::vec3(0.0f, s.suspensionTravel * (1.0f - kRestPosition), 0.0f);
    auto& w = o.AddComponent<WheelCollider>();
    w.radius = s.wheelRadius;
    w.mass = s.wheelMass;
    w.suspensionDistance = s.suspensionTravel;
    w.targetPosition = kRestPosition;
    // Each spring is sized for a quarter of the mass, wherever the centre of mass lies.
    const float corner = s.mass / 4.0f;
    const float omega = 2.0f * glm::pi<float>() * s.suspensionHz;
    // From k = m * omega^2: a 2600 kg truck at 1.5 Hz has 650 kg per corner and omega 9.42, so
    // about 57,700 N/m. The damper below is then about 6,100 N s/m at half of critical damping.
    // Changing the mass keeps the bounce frequency.
    w.spring = corner * omega * omega;
    w.damper = 2.0f * s.suspensionDamping * std::sqrt(w.spring * corner);
    // Tyre forces act at the wheel centre, close to the centre of mass: little roll.
    w.forceAppPointDistance = s.wheelRadius;
    o.AddComponent<WheelEffects>();
    return w;
}

}  // namespace

GameObject& BuildTruck(Scene& scene, int number, const glm::vec3& position, float headingDeg,
                       GameObject* parent) {
    const TruckSpec& s = TruckByNumber(number);
    GameObject& root = scene.CreateObject("Truck" + std::to_string(number), parent);
    root.tag = "Player";
    root.transform().setPosition(position);
    root.transform().setEulerAngles({0.0f, headingDeg, 0.0f});

    auto& body = root.AddComponent<RigidBody>();
    body.setMass(s.mass);
    body.setCanSleep(false);
    AddBox(scene, root, "Chassis", s.bodyCentre, s.bodySize);
    AddBox(scene, root, "Cab", s.cabCentre, s.cabSize);

    CarTuning t;
    t.m_CarDriveType = s.driveType;
    t.m_CentreOfMassOffset = s.centreOfMass;
    t.m_MaximumSteerAngle = s.maxSteerAngle;
    t.m_SteerHelper = s.steerHelper;
    t.m_TractionControl = s.tractionControl;
    t.m_ReverseTorque = s.reverseTorque;
    t.m_BrakeTorque = s.brakeTorque;
    // A total for the driven wheels, not a torque per wheel: 0.9 * 2600 * 0.45 = 1053 N m.
    t.m_EngineBraking = s.engineBraking();
    t.m_DragArea = s.dragArea;
    t.m_SlipLimit = s.slipLimit;
    t.m_Downforce = s.downforce;
    t.m_RevRangeBoundary = s.revRangeBoundary;
    t.m_SpeedType = s.speedType;
    for (int i = 0; i < 4; ++i) {
        WheelCollider& wheel = AddWheel(scene, root, s, i);
        t.m_WheelColliders[i] = &wheel;
        t.m_WheelEffects[i] = wheel.gameObject().GetComponent<WheelEffects>();
        GameObject& mesh = scene.CreateObject("WheelMesh" + std::to_string(i), &root);
        // The visible wheel is a child of the root, not of the collider's object, and starts at
        // the resting height rather than the compressed one.
        mesh.transform().localPosition = s.wheelPosition(i);
        t.m_WheelMeshes[i] = &mesh;
    }
    root.AddComponent<CarController>().Configure(t);
    root.AddComponent<CarUserControl>();
    return root;
}

}  // namespace gh
