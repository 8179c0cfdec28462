/*
 * Builds the driving test track as bare colliders, with two pedal objects and a truck at a chosen
 * spot, and draws nothing of the ground itself. BuildTrack takes its measures from TrackLayout and
 * passes them to helpers for heightfields, boxes and inclines. The object names set here are a
 * contract, since the code that draws the track looks them up. The scene entries differ only in
 * where the truck starts, and nothing is built until an entry's builder is run.
 */
#include "scenes/test_track.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/heightfield_collider.h"
#include "game/vehicle/back_button.h"
#include "game/vehicle/forward_button.h"
#include "game/vehicle/truck_prefab.h"
#include "scenes/test_track_layout.h"

namespace gh {
namespace {

// A heightfield over [min, max] in x/z with heights from `height(x, z)` (world metres).
template <class Fn>
GameObject& AddHeightfield(Scene& scene, const char* name, glm::vec2 min, glm::vec2 max,
                           float spacing, Fn&& height) {
    // Samples sit on both ends, so there is one more than there are cells: 10 m at 1 m spacing
    // needs 11. Rounding absorbs a quotient such as 9.9999, which a plain cast would cut to 9.
    const int columns = static_cast<int>(std::lround((max.x - min.x) / spacing)) + 1;
    const int rows = static_cast<int>(std::lround((max.y - min.y) / spacing)) + 1;
    std::vector<float> heights(static_cast<size_t>(columns) * rows);
    // Filled row by row, a row running along x. The callback gets the sample's indices besides its
    // position, so a caller can tell the rim without comparing floats.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            heights[static_cast<size_t>(r) * columns + c] =
                height(min.x + c * spacing, min.y + r * spacing, c, r, columns, rows);
    GameObject& o = scene.CreateObject(name);
    o.tag = "Terrain";
    // The object stands at the field's lowest x and z corner, with y at 0, so the heights are
    // world heights.
    o.transform().localPosition = {min.x, 0.0f, min.y};
    auto& terrain = o.AddComponent<HeightfieldCollider>();
    terrain.setHeights(columns, rows, std::move(heights), {spacing, spacing});
    terrain.setStationary(true);  // the track never moves
    return o;
}

GameObject& AddStaticBox(Scene& scene, const std::string& name, const char* tag,
                         const glm::vec3& centre, const glm::vec3& size, float pitchDeg = 0.0f) {
    GameObject& o = scene.CreateObject(name);
    o.tag = tag;
    o.transform().localPosition = centre;
    o.transform().setEulerAngles({pitchDeg, 0.0f, 0.0f});
    auto& box = o.AddComponent<BoxCollider>();
    box.setSize(size);
    box.setStationary(true);
    return o;
}

// A slab rising at `deg` along +Z whose top face starts at ground level at `foot`, and a
// level plateau of `plateau` metres at its top.
void AddIncline(Scene& scene, const char* name, const glm::vec3& foot, float deg, float length,
                float width, float plateau) {
    const float thickness = 2.0f;
    const float a = glm::radians(deg);
    const float s = std::sin(a), c = std::cos(a);
    // The slab is pitched up by `deg`: its local up is (0, c, -s), its forward (0, s, c).
    const glm::vec3 centre = foot + glm::vec3(0.0f, -0.5f * thickness * c + 0.5f * length * s,
                                              0.5f * thickness * s + 0.5f * length * c);
    // The pitch is negated because a positive turn about x would dip the +Z end. For 30 degrees
    // and 20 m of length, the centre lies 5 - 0.87 = 4.13 m up and 8.66 + 0.5 = 9.16 m ahead of
    // the foot.
    AddStaticBox(scene, name, "Terrain", centre, {width, thickness, length}, -deg);
    // The upper end of the slab's top face: 10 m up and 17.3 m ahead in the same example. The
    // plateau is sunk by half its thickness, so its top is level with this edge and wheels meet no
    // step.
    const glm::vec3 top = foot + glm::vec3(0.0f, length * s, length * c);
    AddStaticBox(scene, std::string(name) + "Top", "Terrain",
                 top + glm::vec3(0.0f, -0.5f * thickness, 0.5f * plateau),
                 {width, thickness, plateau});
}

void BuildTrack(Scene& scene, int truck, TrackSpot spot) {
    const TestTrackLayout& L = TrackLayout();
    const float h = L.groundHalfSize;
    AddHeightfield(scene, "Ground", {-h, -h}, {h, h}, L.groundSpacing,
                   [&](float x, float z, int, int, int, int) {
                       // Strict comparisons leave samples on the basin's border at ground level,
                       // so its sides slope down over one grid cell.
                       const bool inBasin = x > L.basinMin.x && x < L.basinMax.x &&
                                            z > L.basinMin.y && z < L.basinMax.y;
                       return inBasin ? -L.basinDepth : 0.0f;
                   });
    const glm::vec2 basinMid = 0.5f * (L.basinMin + L.basinMax);
    const glm::vec2 basinSize = L.basinMax - L.basinMin;
    // The box is 0.2 m thick and centred 0.1 m down, which puts its top face at the water level.
    AddStaticBox(scene, "Water", "Water", {basinMid.x, L.waterLevel - 0.1f, basinMid.y},
                 {basinSize.x, 0.2f, basinSize.y});

    AddIncline(scene, "Ramp", L.rampFoot, L.rampDeg, L.rampLength, L.rampWidth, L.rampPlateau);
    AddIncline(scene, "Slope", L.slopeFoot, L.slopeDeg, L.slopeLength, L.slopeWidth,
               L.slopePlateau);

    AddHeightfield(scene, "Bumps", L.bumpsMin, L.bumpsMax, L.bumpsSpacing,
                   [&](float x, float z, int c, int r, int columns, int rows) {
                       // The rim stays at zero, so the patch meets the flat ground without a step.
                       if (c == 0 || r == 0 || c == columns - 1 || r == rows - 1) return 0.0f;
                       // Left and right humps a quarter wave apart.
                       const float mid = 0.5f * (L.bumpsMin.x + L.bumpsMax.x);
                       const float phase = x < mid ? 0.0f : 0.5f * glm::pi<float>();
                       const float w =
                           2.0f * glm::pi<float>() * (z - L.bumpsMin.y) / L.bumpWavelength;
                       // The bracket runs from 0 to 2, so with the half the height stays between 0
                       // and bumpHeight. A quarter wavelength in, the left side is at half height
                       // while the right is already at its peak, which rocks the truck from side
                       // to side.
                       return L.bumpHeight * 0.5f * (1.0f - std::cos(w + phase));
                   });

    GameObject& mud = AddHeightfield(scene, "LowGrip", L.lowGripMin, L.lowGripMax, 1.0f,
                                     [&](float, float, int c, int r, int columns, int rows) {
                                         const bool edge =
                                             c == 0 || r == 0 || c == columns - 1 || r == rows - 1;
                                         // The inside is raised by a constant and the rim left at
                                         // ground level, so the truck climbs onto the mud within
                                         // one 1 m cell.
                                         return edge ? 0.0f : L.lowGripRise;
                                     });
    // The pointer needs no check, as AddHeightfield puts this collider on every object it returns.
    mud.GetComponent<HeightfieldCollider>()->setGrip(L.lowGrip);

    // The pedals; the UI layer gives them their look and their pointer events.
    scene.CreateObject("Forward").AddComponent<ForwardButton>();
    scene.CreateObject("Backward").AddComponent<BackButton>();

    glm::vec3 start = L.runwayStart;
    switch (spot) {
        case TrackSpot::Runway:
            start = L.runwayStart;
            break;
        case TrackSpot::Ramp:
            start = L.rampStart;
            break;
        case TrackSpot::Slope:
            start = L.slopeStart;
            break;
        case TrackSpot::Bumps:
            start = L.bumpsStart;
            break;
        case TrackSpot::LowGrip:
            start = L.lowGripStart;
            break;
    }
    BuildTruck(scene, truck, start, 0.0f);
}

}  // namespace

// Truck and spot are captured by value, so the builder can be kept and run long after this call.
SceneBuilder TestTrackBuilder(int truck, TrackSpot spot) {
    return [truck, spot](Scene& scene, const ProgressFn&) { BuildTrack(scene, truck, spot); };
}

// The builder passed in is called here once for each spot, and what it returns runs later. This
// lets a caller supply a different way of building under the same scene names.
std::vector<SceneEntry> TestTrackScenes(int truck,
                                        SceneBuilder (*builder)(int truck, TrackSpot spot)) {
    return {
        {"TestTrack", builder(truck, TrackSpot::Runway)},
        {"TestTrackRamp", builder(truck, TrackSpot::Ramp)},
        {"TestTrackSlope", builder(truck, TrackSpot::Slope)},
        {"TestTrackBumps", builder(truck, TrackSpot::Bumps)},
        {"TestTrackLowGrip", builder(truck, TrackSpot::LowGrip)},
    };
}

}  // namespace gh
