#include "scenes/levels/level_trucks.h"

#include <memory>

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/mesh_builder.h"
#include "game/content/palette.h"
#include "game/openworld/cargo_item.h"
#include "game/vehicle/accessory_wheel_dust.h"
#include "game/vehicle/camera_change_cameras.h"
#include "game/vehicle/truck_prefab.h"
#include "game/vehicle/truck_table.h"
#include "scenes/kit/camera_rig.h"
#include "scenes/kit/drive_hud.h"
#include "scenes/kit/truck_visual.h"
#include "scenes/levels/level_props.h"
#include "scenes/levels/level_route.h"
#include "scenes/kit/truck_paints.h"

namespace gh {
namespace {

namespace p = palette;

constexpr float kCrate = 0.8f;  // edge, metres
constexpr float kCrateGap = 0.08f;
constexpr float kCrateMass = 40.0f;
constexpr float kFarClip = 700.0f;
constexpr float kBoardHeight = 0.3f;
constexpr float kBoardInset = 0.08f;  // room the boards take at each end of the deck

MeshPtr CrateMesh() {
    MeshBuilder b;
    const float e = kCrate;
    b.AddBox({0, 0, 0}, glm::vec3(e), p::kCardboard);
    // Slats on each side and a band of tape, so a crate reads as one at a distance.
    const glm::vec4 slat = p::Shade(p::kWood, -0.05f);
    for (float s : {-1.0f, 1.0f}) {
        b.AddBox({0, s * 0.32f * e, 0}, {e * 1.02f, 0.12f * e, e * 1.02f}, slat);
        b.AddBox({s * 0.32f * e, 0, 0}, {0.12f * e, e * 1.02f, e * 1.02f}, slat);
    }
    b.AddBox({0, 0, 0}, {e * 1.01f, e * 1.01f, 0.1f * e}, p::kWarningOrange);
    return b.Build();
}

// Low boards round the deck, part of the truck's body: they hold the crates when the truck
// speeds up or brakes, and a crate is lost only when a bump throws it over them.
void AddDeckBoards(Scene& scene, GameObject& truck, const TruckSpec& truckSpec,
                   const TruckVisual& visual) {
    const float hw = 0.5f * truckSpec.bodySize.x;
    const float len = visual.deckFront - visual.deckRear;
    const float y = visual.deckHeight + 0.5f * kBoardHeight;
    const float midZ = 0.5f * (visual.deckFront + visual.deckRear);
    struct Board {
        const char* name;
        glm::vec3 centre, size;
    };
    const Board boards[] = {
        {"BoardLeft", {-hw + 0.03f, y, midZ}, {0.06f, kBoardHeight, len}},
        {"BoardRight", {hw - 0.03f, y, midZ}, {0.06f, kBoardHeight, len}},
        {"BoardRear", {0, y, visual.deckRear + 0.03f}, {2.0f * hw, kBoardHeight, 0.06f}},
        {"BoardFront", {0, y, visual.deckFront - 0.03f}, {2.0f * hw, kBoardHeight, 0.06f}},
    };
    for (const Board& b : boards) {
        GameObject& o = scene.CreateObject(b.name, &truck);
        o.transform().localPosition = b.centre;
        o.AddComponent<BoxCollider>().setSize(b.size);
    }
}

// Crates two abreast from the front of the deck back, as many rows as fit and the level asks.
void LoadCrates(Scene& scene, GameObject& slot, GameObject& truck, const TruckVisual& visual,
                const LevelRoute& route, GameObject& impactSound, const MeshPtr& mesh,
                const MaterialPtr& material) {
    const float inside = visual.deckFront - visual.deckRear - 2.0f * kBoardInset;
    const int fit = static_cast<int>(inside / (kCrate + kCrateGap));
    const int rows = std::min(route.desc().crateRows, fit);
    const glm::mat4 frame = truck.transform().worldMatrix();
    AudioSource* sound = impactSound.GetComponent<AudioSource>();
    int n = 0;
    for (int row = 0; row < rows; ++row)
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec3 local{
                side * 0.5f * (kCrate + kCrateGap), visual.deckHeight + 0.5f * kCrate + 0.01f,
                visual.deckFront - kBoardInset - (row + 0.5f) * (kCrate + kCrateGap)};
            GameObject& crate = AddProp(scene, "Crate" + std::to_string(n++), mesh, material,
                                        glm::vec3(frame * glm::vec4(local, 1.0f)), 0.0f, &slot);
            crate.transform().setRotation(truck.transform().rotation());
            crate.AddComponent<RigidBody>().setMass(kCrateMass);
            crate.AddComponent<BoxCollider>().setSize(glm::vec3(kCrate));
            CargoItem& cargo = crate.AddComponent<CargoItem>();
            cargo.valoarePachet = route.desc().crateValue;
            cargo.impactSound = sound;
        }
}

}  // namespace

std::array<GameObject*, 11> BuildLevelTrucks(Scene& scene, const LevelRoute& route,
                                             const DriveHud& hud, GameObject& impactSound) {
    std::array<GameObject*, 11> slots{};
    const MeshPtr crate = CrateMesh();
    const MaterialPtr material = VertexColourMaterial();
    const float z = LevelRoute::kStartZ;
    // The road is dirt or gravel; the wheels raise dust on it, not on the grass beside.
    const auto road = std::make_shared<const LevelRoute>(route);
    const auto onRoad = [road](const glm::vec3& p) { return road->RoadMask(p.x, p.z) > 0.5f; };
    for (int n = 1; n <= 11; ++n) {
        GameObject& slot = scene.CreateObject("TruckSlot" + std::to_string(n));
        GameObject& truck = BuildTruck(scene, n, route.RoadPoint(z), route.HeadingDeg(z), &slot);
        TruckVisual visual = DressTruck(scene, truck, n);
        WearSharedPaint(visual, n);  // the colour the garage painted it
        if (visual.dust) visual.dust->dusty = onRoad;
        AddDeckBoards(scene, truck, TruckByNumber(n), visual);
        LoadCrates(scene, slot, truck, visual, route, impactSound, crate, material);
        const CameraRig rig =
            BuildCameraRig(scene, truck, TruckByNumber(n), visual, &hud, kFarClip);
        for (GameObject* camera : rig.cameras) camera->SetParent(&slot, true);
        rig.switcher->gameObject().SetParent(&slot, true);
        slot.SetActive(n == 1);
        slots[n - 1] = &slot;
    }
    return slots;
}

}  // namespace gh
