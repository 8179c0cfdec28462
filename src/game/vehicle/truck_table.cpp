#include "game/vehicle/truck_table.h"

#include <cassert>

namespace gh {

glm::vec3 TruckSpec::wheelPosition(int i) const {
    const float x = (i % 2 == 0) ? -halfTrack : halfTrack;
    const float z = (i < 2) ? frontAxleZ : rearAxleZ;
    return {x, wheelCentreY(), z};
}

namespace {

// Four sizes, as the coin values group the trucks: 1-3 light pickups, 4-8 mid-size,
// 9-11 big trucks, 12-14 heavy haulers. Lighter trucks steer further and get more
// steering assist; heavier ones brake with less deceleration for their mass. Every
// centre of mass sits near the wheel centres and the track is wide for the height, so
// none of them tips in a full-lock turn. All reach 50 mph on the menu's 4800 N m.
const TruckSpec kPickup{
    .mass = 1500.0f,
    .bodySize = {1.9f, 0.6f, 4.8f},
    .bodyCentre = {0.0f, 0.8f, -0.1f},
    .cabSize = {1.8f, 0.8f, 1.8f},
    .cabCentre = {0.0f, 1.5f, 0.7f},
    .wheelRadius = 0.4f,
    .wheelMass = 25.0f,
    .halfTrack = 0.82f,
    .frontAxleZ = 1.45f,
    .rearAxleZ = -1.45f,
    .maxSteerAngle = 34.0f,
    .steerHelper = 0.6f,
    .reverseTorque = 350.0f,
    .brakeTorque = 1100.0f,
    .coastDecel = 1.05f,
    .dragArea = 2.4f,
    .centreOfMass = {0.0f, 0.45f, 0.1f},
};
const TruckSpec kMidsize{
    .mass = 2600.0f,
    .bodySize = {2.1f, 0.8f, 5.6f},
    .bodyCentre = {0.0f, 1.0f, -0.2f},
    .cabSize = {2.0f, 1.0f, 1.9f},
    .cabCentre = {0.0f, 1.9f, 1.3f},
    .wheelRadius = 0.45f,
    .wheelMass = 35.0f,
    .halfTrack = 0.92f,
    .frontAxleZ = 1.75f,
    .rearAxleZ = -1.75f,
    .maxSteerAngle = 30.0f,
    .steerHelper = 0.5f,
    .reverseTorque = 550.0f,
    .brakeTorque = 1500.0f,
    .coastDecel = 0.9f,
    .dragArea = 3.2f,
    .centreOfMass = {0.0f, 0.5f, 0.1f},
};
const TruckSpec kBig{
    .mass = 4200.0f,
    .bodySize = {2.3f, 1.0f, 6.6f},
    .bodyCentre = {0.0f, 1.15f, -0.3f},
    .cabSize = {2.2f, 1.1f, 2.0f},
    .cabCentre = {0.0f, 2.2f, 1.9f},
    .wheelRadius = 0.5f,
    .wheelMass = 45.0f,
    .halfTrack = 1.0f,
    .frontAxleZ = 2.1f,
    .rearAxleZ = -2.1f,
    .maxSteerAngle = 26.0f,
    .steerHelper = 0.4f,
    .reverseTorque = 900.0f,
    .brakeTorque = 2100.0f,
    .coastDecel = 0.8f,
    .dragArea = 4.2f,
    .centreOfMass = {0.0f, 0.55f, 0.2f},
};
const TruckSpec kHauler{
    .mass = 6500.0f,
    .bodySize = {2.4f, 1.1f, 7.8f},
    .bodyCentre = {0.0f, 1.3f, -0.4f},
    .cabSize = {2.3f, 1.2f, 2.2f},
    .cabCentre = {0.0f, 2.45f, 2.5f},
    .wheelRadius = 0.55f,
    .wheelMass = 60.0f,
    .halfTrack = 1.05f,
    .frontAxleZ = 2.6f,
    .rearAxleZ = -2.4f,
    .maxSteerAngle = 22.0f,
    .steerHelper = 0.35f,
    .reverseTorque = 1400.0f,
    .brakeTorque = 2600.0f,
    .coastDecel = 0.75f,
    .dragArea = 5.2f,
    .centreOfMass = {0.0f, 0.6f, 0.3f},
    .downforce = 200.0f,
};

TruckSpec Truck(TruckSpec s, const char* name, glm::vec3 colour, CarDriveType drive) {
    s.name = name;
    s.colour = colour;
    s.driveType = drive;
    return s;
}

std::array<TruckSpec, kTruckCount> MakeTable() {
    using D = CarDriveType;
    std::array<TruckSpec, kTruckCount> t{
        Truck(kPickup, "Sparrow", {0.85f, 0.20f, 0.15f}, D::FrontWheelDrive),
        Truck(kPickup, "Marten", {0.20f, 0.45f, 0.85f}, D::FrontWheelDrive),
        Truck(kPickup, "Wren", {0.95f, 0.80f, 0.20f}, D::FrontWheelDrive),
        Truck(kMidsize, "Badger", {0.30f, 0.60f, 0.30f}, D::FourWheelDrive),
        Truck(kMidsize, "Heron", {0.90f, 0.90f, 0.90f}, D::RearWheelDrive),
        Truck(kMidsize, "Lynx", {0.55f, 0.30f, 0.70f}, D::FourWheelDrive),
        Truck(kMidsize, "Otter", {0.60f, 0.40f, 0.20f}, D::RearWheelDrive),
        Truck(kMidsize, "Kestrel", {0.95f, 0.50f, 0.10f}, D::FourWheelDrive),
        Truck(kBig, "Bison", {0.40f, 0.30f, 0.25f}, D::FourWheelDrive),
        Truck(kBig, "Moose", {0.15f, 0.35f, 0.20f}, D::RearWheelDrive),
        Truck(kBig, "Walrus", {0.50f, 0.55f, 0.60f}, D::FourWheelDrive),
        Truck(kHauler, "Mammoth", {0.70f, 0.10f, 0.10f}, D::FourWheelDrive),
        Truck(kHauler, "Rhino", {0.35f, 0.35f, 0.38f}, D::RearWheelDrive),
        Truck(kHauler, "Titan", {0.10f, 0.20f, 0.50f}, D::FourWheelDrive),
    };
    // What sets a truck apart within its size.
    t[0].mass = 1400.0f;  // Sparrow: short and light
    t[0].frontAxleZ = 1.3f;
    t[0].rearAxleZ = -1.3f;
    t[2].mass = 1600.0f;  // Wren: steers furthest, with the most traction control
    t[2].maxSteerAngle = 36.0f;
    t[2].tractionControl = 0.9f;
    t[4].revRangeBoundary = 0.8f;  // Heron: a short low range
    t[5].mass = 2300.0f;           // Lynx: light and quick to turn
    t[5].maxSteerAngle = 32.0f;
    t[6].mass = 3000.0f;  // Otter: the heavy one of the mid-size
    t[7].steerHelper = 0.55f;
    t[9].revRangeBoundary = 0.7f;
    t[10].mass = 4800.0f;
    t[12].mass = 7000.0f;
    t[13].mass = 7500.0f;  // Titan: the heaviest and the slowest to turn
    t[13].maxSteerAngle = 20.0f;
    t[13].revRangeBoundary = 0.6f;
    return t;
}

}  // namespace

const std::array<TruckSpec, kTruckCount>& TruckTable() {
    static const std::array<TruckSpec, kTruckCount> table = MakeTable();
    return table;
}

const TruckSpec& TruckByNumber(int number) {
    assert(number >= 1 && number <= kTruckCount);
    return TruckTable()[number - 1];
}

}  // namespace gh
