#include "scenes/open_world/trucks_build.h"

#include <string>
#include <string_view>

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/mesh_builder.h"
#include "game/content/palette.h"
#include "game/vehicle/accessory_wheel_dust.h"
#include "game/vehicle/truck_prefab.h"
#include "game/vehicle/truck_table.h"
#include "scenes/kit/truck_style.h"
#include "scenes/kit/truck_visual.h"
#include "scenes/kit/truck_paints.h"
#include "game/openworld/cargo_bed.h"
#include "scenes/open_world/geometry.h"
#include "scenes/open_world/markers.h"
#include "game/openworld/truck_framing.h"
#include "scenes/open_world/world_model.h"

namespace gh::ow {

namespace {

constexpr float kBoardHeight = 0.45f;
constexpr float kBoard = 0.08f;  // thickness

struct Bed {
    float top, back, front, width;
};

Bed BedOf(const TruckSpec& s, const TruckVisual& v) {
    return {v.deckHeight, v.deckRear, v.deckFront, s.bodySize.x};
}

// The far and near chase views stand back by the truck's length and rise with its height;
// the cab view sits at the driver's eye and looks down the road.
void Frame(GameObject& truck, const TruckSpec& s, const TruckVisual& v) {
    const float length = s.bodySize.z, height = s.cabCentre.y + 0.5f * s.cabSize.y;
    auto& f = truck.AddComponent<TruckFraming>();
    f.offsets = {glm::vec3(0.0f, 2.4f + 0.9f * height, -(0.5f * length + 9.0f)),
                 glm::vec3(0.0f, 1.2f + 0.75f * height, -(0.5f * length + 4.5f)), v.driverEye};
    f.looks = {glm::vec3(0.0f, 0.75f * height, 3.0f), glm::vec3(0.0f, 0.7f * height, 2.5f),
               v.driverEye + glm::vec3(0.0f, -0.35f, 20.0f)};
}

// Low boards round the bed: a load stays on through ordinary driving, but a hard turn or a
// big bump can still tip an item over them.
// Only a flatbed shows them (less its headboard, which it has): every other body draws
// walls of its own where the boards stand, and two surfaces in one place fight in the depth
// buffer as dark jagged stripes. `look` is null for those.
void AddBoards(Scene& scene, GameObject& truck, const Bed& bed, const MaterialPtr& look) {
    const float length = bed.front - bed.back;
    const float y = bed.top + 0.5f * kBoardHeight;
    struct Board {
        const char* name;
        glm::vec3 centre, size;
    };
    const Board boards[] = {
        {"BedSideLeft",
         {-0.5f * bed.width + 0.5f * kBoard, y, bed.back + 0.5f * length},
         {kBoard, kBoardHeight, length}},
        {"BedSideRight",
         {0.5f * bed.width - 0.5f * kBoard, y, bed.back + 0.5f * length},
         {kBoard, kBoardHeight, length}},
        {"Tailgate", {0.0f, y, bed.back + 0.5f * kBoard}, {bed.width, kBoardHeight, kBoard}},
        {"Headboard",
         {0.0f, y + 0.15f, bed.front - 0.5f * kBoard},
         {bed.width, kBoardHeight + 0.3f, kBoard}},
    };
    for (const Board& b : boards) {
        GameObject& o = scene.CreateObject(b.name, &truck);
        o.transform().localPosition = b.centre;
        o.AddComponent<BoxCollider>().setSize(b.size);
        if (!look || std::string_view(b.name) == "Headboard") continue;
        MeshBuilder mb;
        mb.AddBox({0, 0, 0}, b.size, glm::vec4(1.0f));
        o.AddComponent<MeshRenderer>(mb.Build(), look);
    }
    auto& cargoBed = truck.AddComponent<CargoBed>();
    cargoBed.floorCentre = {0.0f, bed.top, bed.back + 0.5f * length};
    cargoBed.size = {bed.width - 2.0f * kBoard - 0.04f, length - 2.0f * kBoard - 0.04f};
}

GameObject& Barrels(Scene& scene, GameObject& truck, const Bed& bed) {
    GameObject& group = scene.CreateObject("Barrels", &truck);
    MeshBuilder b;
    const float r = 0.3f, h = 0.9f;
    const int across = static_cast<int>((bed.width - 0.2f) / (2.0f * r + 0.05f));
    const int along =
        std::min(3, static_cast<int>((bed.front - bed.back - 0.2f) / (2.0f * r + 0.05f)));
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < along; ++j) {
            const glm::vec3 c((i - 0.5f * (across - 1)) * (2.0f * r + 0.05f), bed.top + 0.5f * h,
                              bed.back + 0.2f + r + j * (2.0f * r + 0.05f));
            b.AddCylinder(c, r, h, 10, palette::Rgb(230, 60, 150), palette::kDarkSteel);
            b.AddCylinder(c + glm::vec3(0, 0.2f, 0), r + 0.02f, 0.08f, 10, palette::kDarkSteel,
                          palette::kDarkSteel);
        }
    group.AddComponent<MeshRenderer>(b.Build(), VertexColourMaterial());
    return group;
}

GameObject& Arrow(Scene& scene, GameObject& truck, const char* name, MeshPtr mesh, float y,
                  float z) {
    GameObject& o = scene.CreateObject(name, &truck);
    o.transform().localPosition = {0.0f, y, z};
    o.transform().localScale = glm::vec3(0.75f);  // big enough to read, small enough to see past
    auto m = MarkerMaterial(glm::vec4(1.0f));
    m->doubleSided = false;
    o.AddComponent<MeshRenderer>(std::move(mesh), m).castShadows = false;
    return o;
}

}  // namespace

TruckSet BuildTrucks(Scene& scene, const glm::vec3& start, float headingDeg,
                     const std::function<bool(const glm::vec3&)>& dusty) {
    TruckSet out;
    auto boardLook = MakeMaterial(palette::kDarkSteel);
    const MeshPtr mission = MissionArrowMesh(), downtown = DowntownArrowMesh(),
                  quick = QuickArrowMesh();
    for (int n = 1; n <= kTrucks; ++n) {
        const TruckSpec& truckSpec = TruckByNumber(n);
        GameObject& truck = BuildTruck(scene, n, start, headingDeg);
        // Trigger volumes hear of every collider of a body on its own, so a truck of two
        // boxes would pay twice at a drop-off. Only the chassis keeps the truck's tag; the
        // volumes that look for "Player" then hear of each truck once.
        for (GameObject* child : truck.children())
            if (child->name != "Chassis" && child->GetComponent<Collider>())
                child->tag = "Untagged";
        // The wheels stand on the lake bed, not on the water.
        for (GameObject* child : truck.children())
            if (auto* wheel = child->GetComponent<WheelCollider>())
                wheel->collisionMask = kAllCollisionGroups & ~groups::kWater;

        TruckVisual visual = DressTruck(scene, truck, n);
        WearSharedPaint(visual, n);  // the colour the garage painted it
        if (visual.dust) visual.dust->dusty = dusty;
        Frame(truck, truckSpec, visual);
        const Bed bed = BedOf(truckSpec, visual);
        const bool walled = TruckStyleByNumber(n).body != TruckBody::Flatbed;
        AddBoards(scene, truck, bed, walled ? nullptr : boardLook);
        // Low enough that the near view still sees it under the compass at the top centre.
        const float over = truckSpec.cabCentre.y + 0.5f * truckSpec.cabSize.y + 1.5f;
        out.trucks[n - 1] = &truck;
        out.chassis[n - 1] = truck.FindChild("Chassis");
        out.missionArrows[n - 1] =
            &Arrow(scene, truck, "MissionArrow", mission, over, truckSpec.cabCentre.z);
        out.downTownArrows[n - 1] =
            &Arrow(scene, truck, "DownTownArrow", downtown, over, truckSpec.cabCentre.z);
        out.quickArrows[n - 1] =
            &Arrow(scene, truck, "QuickDeliveryArrow", quick, over + 0.6f, truckSpec.cabCentre.z);
        out.barrels[n - 1] = &Barrels(scene, truck, bed);
        out.barrels[n - 1]->SetActive(false);
        truck.SetActive(n == 1);
    }
    return out;
}

}  // namespace gh::ow
