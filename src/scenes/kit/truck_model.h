#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/mesh.h"
#include "scenes/kit/truck_model_parts.h"

namespace gh {

struct TruckSpec;
struct TruckStyle;

/// The low-poly model of one truck, in the truck's frame (+Z forward, ground at y 0 under
/// the middle of the wheelbase), split by what draws it: the paint material (one colour
/// repaints the truck; vertex colours only shade it), the shared trim material, and the
/// truck's own brake-lamp material.
struct TruckMeshes {
    MeshPtr paint;
    MeshPtr trim;
    MeshPtr lamps;
    /// One wheel centred on the origin, its axle along X and its hub face towards +X.
    MeshPtr wheel;
    /// Guards centred on a wheel's centre: over a front wheel, and over a rear one with
    /// its mud flap.
    MeshPtr frontGuard;
    MeshPtr rearGuard;
    /// The load deck cargo rests on: its height and its front and rear ends along z.
    float deckHeight = 0.0f;
    float deckFront = 0.0f;
    float deckRear = 0.0f;
    /// Where the driver's eyes are, for the cab view, and what they see inside.
    glm::vec3 driverEye{0.0f};
    CabInterior cab;
    /// The exhaust's open end: the top of a stack, or the tailpipe under the rear.
    glm::vec3 exhaust{0.0f};
};

/// Builds the model of a truck from its table entry and its look.
TruckMeshes BuildTruckMeshes(const TruckSpec& truckSpec, const TruckStyle& style);
/// The model of truck `number` (1..14), built once per process and shared.
std::shared_ptr<const TruckMeshes> TruckModel(int number);

}  // namespace gh
