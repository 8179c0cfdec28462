#include "game/vehicle/truck_table.h"

#include <cassert>

namespace gh {

glm::vec3 TruckSpec::wheelPosition(int i) const {
    const float x = (i % 2 == 0) ? -halfTrack : halfTrack;
    const float z = (i < 2) ? frontAxleZ : rearAxleZ;
    return {x, wheelCentreY(), z};
}

namespace {

// Groups as the coin values see them: 1-3 light pickups, 4-8 mid-size, 9-11 big
// trucks, 12-14 heavy haulers. Lighter trucks steer further and get more steering
// assist; heavier ones brake with less deceleration for their mass and turn slowly.
// Every centre of mass sits below the wheel tops and the track is wide for the
// height, so none of them tips in a full-lock turn.
std::array<TruckSpec, kTruckCount> MakeTable() {
    std::array<TruckSpec, kTruckCount> t;
    auto pickup = [](TruckSpec s) {
        s.mass = 1500.0f;
        s.bodySize = {1.9f, 0.6f, 4.8f};
        s.bodyCentre = {0.0f, 0.8f, -0.1f};
        s.cabSize = {1.8f, 0.8f, 1.8f};
        s.cabCentre = {0.0f, 1.5f, 0.7f};
        s.wheelRadius = 0.4f;
        s.halfTrack = 0.82f;
        s.frontAxleZ = 1.45f;
        s.rearAxleZ = -1.45f;
        s.maxSteerAngle = 34.0f;
        s.steerHelper = 0.8f;
        s.brakeTorque = 1100.0f;
        s.reverseTorque = 350.0f;
        s.centreOfMass = {0.0f, 0.45f, 0.1f};
        return s;
    };
    auto midsize = [](TruckSpec s) {
        s.mass = 2600.0f;
        s.bodySize = {2.1f, 0.8f, 5.6f};
        s.bodyCentre = {0.0f, 1.0f, -0.2f};
        s.cabSize = {2.0f, 1.0f, 1.9f};
        s.cabCentre = {0.0f, 1.9f, 1.3f};
        s.wheelRadius = 0.45f;
        s.halfTrack = 0.92f;
        s.frontAxleZ = 1.75f;
        s.rearAxleZ = -1.75f;
        s.maxSteerAngle = 30.0f;
        s.steerHelper = 0.7f;
        s.brakeTorque = 1500.0f;
        s.reverseTorque = 550.0f;
        s.centreOfMass = {0.0f, 0.5f, 0.1f};
        return s;
    };
    auto big = [](TruckSpec s) {
        s.mass = 4200.0f;
        s.bodySize = {2.3f, 1.0f, 6.6f};
        s.bodyCentre = {0.0f, 1.15f, -0.3f};
        s.cabSize = {2.2f, 1.1f, 2.0f};
        s.cabCentre = {0.0f, 2.2f, 1.9f};
        s.wheelRadius = 0.5f;
        s.halfTrack = 1.0f;
        s.frontAxleZ = 2.1f;
        s.rearAxleZ = -2.1f;
        s.maxSteerAngle = 26.0f;
        s.steerHelper = 0.6f;
        s.brakeTorque = 2100.0f;
        s.reverseTorque = 900.0f;
        s.centreOfMass = {0.0f, 0.55f, 0.2f};
        return s;
    };
    auto hauler = [](TruckSpec s) {
        s.mass = 6500.0f;
        s.bodySize = {2.4f, 1.1f, 7.8f};
        s.bodyCentre = {0.0f, 1.3f, -0.4f};
        s.cabSize = {2.3f, 1.2f, 2.2f};
        s.cabCentre = {0.0f, 2.45f, 2.5f};
        s.wheelRadius = 0.55f;
        s.halfTrack = 1.05f;
        s.frontAxleZ = 2.6f;
        s.rearAxleZ = -2.4f;
        s.maxSteerAngle = 22.0f;
        s.steerHelper = 0.5f;
        s.brakeTorque = 2600.0f;
        s.reverseTorque = 1400.0f;
        s.centreOfMass = {0.0f, 0.6f, 0.3f};
        s.downforce = 200.0f;
        return s;
    };
    auto with = [](TruckSpec s, const char* name, glm::vec3 colour, CarDriveType drive) {
        s.name = name;
        s.colour = colour;
        s.driveType = drive;
        return s;
    };
    using D = CarDriveType;
    t[0] = with(pickup({}), "Sparrow", {0.85f, 0.2f, 0.15f}, D::RearWheelDrive);
    t[1] = with(pickup({}), "Marten", {0.2f, 0.45f, 0.85f}, D::FourWheelDrive);
    t[2] = with(pickup({}), "Wren", {0.95f, 0.8f, 0.2f}, D::FrontWheelDrive);
    t[2].mass = 1350.0f;
    t[2].tractionControl = 1.0f;

    t[3] = with(midsize({}), "Badger", {0.3f, 0.6f, 0.3f}, D::FourWheelDrive);
    t[4] = with(midsize({}), "Heron", {0.9f, 0.9f, 0.9f}, D::RearWheelDrive);
    t[4].revRangeBoundary = 0.8f;
    t[5] = with(midsize({}), "Lynx", {0.55f, 0.3f, 0.7f}, D::FourWheelDrive);
    t[5].mass = 2300.0f;
    t[5].maxSteerAngle = 32.0f;
    t[6] = with(midsize({}), "Otter", {0.6f, 0.4f, 0.2f}, D::RearWheelDrive);
    t[6].mass = 3000.0f;
    t[7] = with(midsize({}), "Kestrel", {0.95f, 0.5f, 0.1f}, D::FourWheelDrive);
    t[7].steerHelper = 0.75f;

    t[8] = with(big({}), "Bison", {0.4f, 0.3f, 0.25f}, D::FourWheelDrive);
    t[9] = with(big({}), "Moose", {0.15f, 0.35f, 0.2f}, D::RearWheelDrive);
    t[9].revRangeBoundary = 0.7f;
    t[10] = with(big({}), "Walrus", {0.5f, 0.55f, 0.6f}, D::FourWheelDrive);
    t[10].mass = 4800.0f;

    t[11] = with(hauler({}), "Mammoth", {0.7f, 0.1f, 0.1f}, D::FourWheelDrive);
    t[12] = with(hauler({}), "Rhino", {0.35f, 0.35f, 0.38f}, D::RearWheelDrive);
    t[12].mass = 7000.0f;
    t[13] = with(hauler({}), "Titan", {0.1f, 0.2f, 0.5f}, D::FourWheelDrive);
    t[13].mass = 7500.0f;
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
