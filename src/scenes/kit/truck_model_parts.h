#pragma once
#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace gh {

class SolidBuilder;
struct TruckDims;
struct TruckStyle;

/// The inside of a cab as the driver sees it, in the truck's frame.
struct CabInterior {
    MeshPtr dashboard;      ///< dash, binnacle and dials, windscreen frame, mirrors' glass
    MeshPtr dials;          ///< the dials' faces, lit from behind
    MeshPtr steeringWheel;  ///< centred on its hub, in the plane z = 0, facing -Z
    MeshPtr needle;         ///< the speed dial's needle, pointing up from its pivot
    glm::vec3 wheelHub{0.0f};
    float wheelTilt = 0.0f;  ///< radians the wheel leans back from upright
    glm::vec3 speedDial{0.0f};  ///< the speed dial's centre (its face looks along -Z)
};

/// The cab's inside for the driver's eye `eye`, trimmed in the colours of the truck's kind.
CabInterior BuildCabInterior(const TruckDims& d, const TruckStyle& style, const glm::vec3& eye);
/// What stands on the load deck behind the cab, by the truck's body kind.
void LoadBody(const TruckDims& d, const TruckStyle& style, SolidBuilder& paint, SolidBuilder& trim);
/// One chunky off-road wheel: axle along X, hub face towards +X.
MeshPtr WheelMesh(float radius, float width);
/// A guard arched over a wheel, centred on the wheel; the rear kind has a mud flap.
MeshPtr GuardMesh(float radius, float width, bool rear);

}  // namespace gh
