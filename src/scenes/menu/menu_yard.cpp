// The garage yard behind the menu: a gravel yard in a ring of hills, a shed and a crane,
// and the turning stand with the fourteen trucks on it.
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/mesh_builder.h"
#include "engine/render/meshes/primitives.h"
#include "game/content/structures.h"
#include "engine/render/meshes/terrain.h"
#include "engine/render/render_settings.h"
#include "game/frontend/menu_scene.h"
#include "game/vehicle/ambient_rotate_y.h"
#include "game/vehicle/ambient_swipe_rotate.h"
#include "game/vehicle/truck_table.h"
#include "scenes/kit/truck_visual.h"
#include "scenes/levels/level_props.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/kit/truck_paints.h"

namespace gh {
namespace {

namespace p = palette;

// The layout gives a point to look at, but the transform takes angles, so the view direction is
// turned into pitch and yaw. Position and target must differ, or normalising a zero vector yields
// no usable direction.
void AddCamera(Scene& scene) {
    const MenuLayout& L = TheMenuLayout();
    GameObject& o = scene.CreateObject("MenuCamera");
    o.transform().setPosition(L.cameraPos);
    const glm::vec3 d = glm::normalize(L.cameraTarget - L.cameraPos);
    // Pitch is positive downward, hence the minus on y; yaw is measured from +z toward +x. For the
    // default layout the direction is about (-0.097, -0.132, 0.986), which gives a pitch near 7.6
    // degrees and a yaw near -5.6.
    o.transform().setEulerAngles(
        {glm::degrees(std::asin(-d.y)), glm::degrees(std::atan2(d.x, d.z)), 0.0f});
    Camera& cam = o.AddComponent<Camera>();
    cam.fieldOfView = L.cameraFov;
    cam.farClip = 500.0f;
}

void AddSkyAndSun(Scene& scene) {
    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().setEulerAngles({42.0f, 35.0f, 0.0f});
    sun.AddComponent<Light>();
    RenderSettings& sky = scene.CreateObject("Sky").AddComponent<RenderSettings>();
    sky.skyZenith = glm::vec3(p::kSkyZenith);
    sky.skyHorizon = glm::vec3(p::kSkyHorizon);
    // Far shorter than the camera's 500 range: shadows matter around the stand, and the distant
    // hills do without.
    sky.shadowDistance = 40.0f;
}

// A level yard in a bowl of hills, with a dirt track leading away behind the stand.
void AddGround(Scene& scene, const MaterialPtr& material) {
    TerrainDesc t;
    // 64 cells of 5 span 320 units, so from this origin the ground runs from -160 to 160 in x and
    // from -130 to 190 in z, reaching further behind the stand than in front of it.
    t.cellsX = t.cellsZ = 64;
    t.cellSize = 5.0f;
    t.origin = {-160.0f, 0.0f, -130.0f};
    t.height = [](float x, float z) {
        // Distance from (0, 20), not from the stand. Within 34 the ground is exactly level, which
        // lets the stand and the shed sit at height 0.
        const float r = std::hypot(x, z - 20.0f);
        const float rise = std::clamp((r - 34.0f) / 90.0f, 0.0f, 1.0f);
        // Squaring the rise makes the slope start gently at the yard's edge. Halfway, at r = 79,
        // the base height is 22 * 0.25 = 5.5; the sine and cosine then vary it by up to 30 percent
        // so the ring looks uneven.
        return 22.0f * rise * rise * (1.0f + 0.3f * std::sin(x / 13.0f) * std::cos(z / 17.0f));
    };
    t.road = [](float x, float z) {
        // Full gravel up to 15 from the stand, fading out by 17. The track is centred on x = 3,
        // full for 3.5 to either side and gone at 5, and the larger of the two wins, so they join
        // without a seam.
        const float yard = 1.0f - std::clamp((std::hypot(x, z) - 15.0f) / 2.0f, 0.0f, 1.0f);
        const float track =
            z > 0.0f ? 1.0f - std::clamp((std::abs(x - 3.0f) - 3.5f) / 1.5f, 0.0f, 1.0f) : 0.0f;
        return std::max(yard, track);
    };
    t.roadColor = p::kGravel;
    // Chunks share one material and cast no shadows.
    for (const MeshPtr& mesh : MakeTerrainChunks(t, 32))
        scene.CreateObject("Ground").AddComponent<MeshRenderer>(mesh, material).castShadows = false;
}

void AddYardProps(Scene& scene, const MaterialPtr& material) {
    GameObject& yard = scene.CreateObject("Yard");
    const BuildingDesc shed{.width = 18,
                            .depth = 12,
                            .floors = 2,
                            .floorHeight = 3.8f,
                            .wall = p::kBrick,
                            .roof = p::kRoofGrey,
                            .gabled = true};
    AddProp(scene, "Shed", MakeBuilding(shed), material, {-16.0f, 0.0f, 24.0f}, 15.0f, &yard);
    CraneDesc crane;
    crane.height = 26.0f;
    AddProp(scene, "Crane", MakeCrane(crane), material, {22.0f, 0.0f, 46.0f}, -120.0f, &yard);
    MeshBuilder crates;
    // Crate centres, 1.2 on a side: 0.6 rests a crate on the ground and 1.8 puts one on top of the
    // first layer.
    const glm::vec3 spots[] = {
        {0, 0.6f, 0}, {1.3f, 0.6f, 0.1f}, {0.6f, 1.8f, 0}, {-0.2f, 0.6f, 1.3f}};
    for (const glm::vec3& s : spots) {
        crates.AddBox(s, {1.2f, 1.2f, 1.2f}, p::kCardboard);
        // The band is 0.04 wider than the crate, standing out 0.02 on each side, so its faces do
        // not flicker against the crate's.
        crates.AddBox(s + glm::vec3(0, 0.0f, 0), {1.24f, 0.16f, 1.24f},
                      p::Shade(p::kCardboard, -0.2f));
    }
    AddProp(scene, "Crates", crates.Build(), material, {-8.5f, 0.0f, 13.0f}, 25.0f, &yard);
    // Two meshes serve all the trees in turn, which saves building one for each.
    const MeshPtr trees[2] = {MakeTree(6.5f), MakeTree(8.0f, p::Shade(p::kLeaf, -0.12f))};
    for (int i = 0; i < 26; ++i) {
        // Even steps of about 13.8 degrees, shifted by a sine of the index. The spread looks
        // random yet comes out the same on every run.
        const float a = glm::two_pi<float>() * i / 26.0f + 0.3f * std::sin(i * 1.7f);
        // Between 36 and 50 from the centre of the bowl, just outside the level part.
        const float r = 36.0f + 14.0f * (0.5f + 0.5f * std::sin(i * 2.3f));
        const glm::vec3 at{r * std::sin(a), 0.0f, 20.0f + r * std::cos(a)};
        if (at.z < -8.0f) continue;  // keep the view from the camera open
        AddProp(scene, "Tree" + std::to_string(i), trees[i % 2], material,
                at + glm::vec3(0, 0.6f * (r - 34.0f) * (r - 34.0f) / 90.0f, 0), i * 47.0f, &yard);
    }
}

// Three stacked discs, each a little narrower and higher so that no two tops coincide. The upper
// dark disc covers all but the yellow disc's rim, about 0.33 wide at a radius of 4.7, and its top
// lies at height + 0.05.
MeshPtr StandMesh(float radius, float height) {
    MeshBuilder b;
    b.AddCylinder({0, 0.5f * height, 0}, radius, height, 40, p::kDarkSteel,
                  p::Shade(p::kDarkSteel, 0.15f));
    b.AddCylinder({0, height + 0.01f, 0}, radius * 0.97f, 0.04f, 40, p::kCraneYellow,
                  p::kCraneYellow);
    b.AddCylinder({0, height + 0.03f, 0}, radius * 0.9f, 0.04f, 40, p::kDarkSteel,
                  p::Shade(p::kDarkSteel, 0.25f));
    return b.Build();
}

}  // namespace

void BuildGarageYard(Scene& scene, MenuScene& menu) {
    const MenuLayout& L = TheMenuLayout();
    AddCamera(scene);
    AddSkyAndSun(scene);
    const MaterialPtr material = VertexColourMaterial();
    AddGround(scene, material);
    AddYardProps(scene, material);

    GameObject& stand = scene.CreateObject("Stand");
    stand.transform().setEulerAngles({0.0f, L.standStartYaw, 0.0f});
    // The trucks below are children of the stand, so swiping and the idle spin turn them with it.
    // At 10 degrees a second a full turn takes 36 seconds.
    stand.AddComponent<MeshRenderer>(StandMesh(L.standRadius, L.standHeight), material);
    stand.AddComponent<SwipeRotate>();
    stand.AddComponent<RotateY>().speed = L.standSpin;
    for (int n = 1; n <= kTruckCount; ++n) {
        GameObject& truck = scene.CreateObject("Truck" + std::to_string(n) + "Preview", &stand);
        // The extra 0.05 is the top of the uppermost disc in StandMesh; change the two together,
        // or the trucks sink in or float.
        truck.transform().localPosition = {0.0f, L.standHeight + 0.05f, 0.0f};
        TruckVisual visual = DressTruck(scene, truck, n);
        WearSharedPaint(visual, n);
        menu.Preview(n) = &truck;
        // Read after WearSharedPaint, so the menu holds the material as that call leaves it in
        // visual.
        menu.Paint(n) = visual.paint;
        // All trucks stand on the same spot, so just the first is active at the start.
        truck.SetActive(n == 1);
    }
}

}  // namespace gh
