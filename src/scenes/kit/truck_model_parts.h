#pragma once
#include "engine/render/mesh.h"

namespace gh {

class SolidBuilder;
struct TruckDims;
struct TruckStyle;

/// What stands on the load deck behind the cab, by the truck's body kind.
void LoadBody(const TruckDims& d, const TruckStyle& style, SolidBuilder& paint, SolidBuilder& trim);
/// One chunky off-road wheel: axle along X, hub face towards +X.
MeshPtr WheelMesh(float radius, float width);
/// A guard arched over a wheel, centred on the wheel; the rear kind has a mud flap.
MeshPtr GuardMesh(float radius, float width, bool rear);

}  // namespace gh
