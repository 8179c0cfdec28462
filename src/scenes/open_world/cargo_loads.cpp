/*
 * Builds the cargo loads as inactive groups of loose physics bodies. A table lists the items of
 * each load, and SpecOf gives each kind its size, mass, value and name. BuildCargoLoads makes one
 * mesh per kind and shares it between all items of that kind, while every item gets its own
 * collider, body and CargoItem. The sizes in SpecOf feed the meshes, the colliders and the
 * loader's list of extents, so the three have to agree when an item changes.
 */
#include "scenes/open_world/cargo_loads.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/convex_hull_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/mesh_builder.h"
#include "game/content/palette.h"
#include "game/openworld/cargo_item.h"
#include "game/openworld/cargo_bed.h"
#include "scenes/open_world/geometry.h"
#include "scenes/open_world/world_model.h"

namespace gh::ow {

namespace {

// The order matters: BuildCargoLoads uses these values as indices into its mesh array.
enum class Item { Crate, Barrel, Pipe };

struct ItemSpec {
    glm::vec3 extent;  // x across, y up, z along the truck
    float mass;
    int32_t value;
    const char* name;  // as the loss pop-up names it
};

// Mass and value are per item, so the first load, four crates, weighs 240 and is worth 120 in
// total.
ItemSpec SpecOf(Item item) {
    switch (item) {
        case Item::Crate:
            return {{0.8f, 0.7f, 0.8f}, 60.0f, 30, "Crate"};
        case Item::Barrel:
            return {{0.62f, 0.86f, 0.62f}, 90.0f, 40, "Barrel"};
        case Item::Pipe:
            return {{0.32f, 0.32f, 2.0f}, 70.0f, 20, "Pipe"};
    }
    // Reached only by a value outside the enum; the result is then all zeros with a null name.
    return {};
}

// The twelve loads in mission order: what each carries.
const std::vector<Item> kLoads[12] = {
    {Item::Crate, Item::Crate, Item::Crate, Item::Crate},
    {Item::Barrel, Item::Barrel, Item::Barrel},
    {Item::Pipe, Item::Pipe, Item::Pipe, Item::Pipe, Item::Pipe},
    {Item::Crate, Item::Crate, Item::Barrel, Item::Barrel},
    {Item::Crate, Item::Crate, Item::Crate, Item::Crate, Item::Crate},
    {Item::Pipe, Item::Pipe, Item::Pipe, Item::Pipe, Item::Pipe, Item::Pipe},
    {Item::Barrel, Item::Barrel, Item::Barrel, Item::Barrel},
    {Item::Pipe, Item::Pipe, Item::Pipe, Item::Crate, Item::Crate},
    {Item::Crate, Item::Crate, Item::Crate, Item::Barrel, Item::Barrel},
    {Item::Barrel, Item::Barrel, Item::Barrel, Item::Barrel, Item::Barrel},
    {Item::Pipe, Item::Pipe, Item::Pipe, Item::Pipe, Item::Barrel, Item::Barrel},
    {Item::Crate, Item::Crate, Item::Crate, Item::Crate, Item::Barrel, Item::Barrel},
};

// A prism of `sides` round the z axis (pipes) or the y axis (barrels).
std::vector<glm::vec3> Prism(int sides, float radius, float length, bool alongZ) {
    std::vector<glm::vec3> pts;
    // Each step round the axis adds one point at either end, so a pipe with 8 sides gives 16
    // points, 45 degrees apart, the first two at (0.16, 0, -1) and (0.16, 0, 1). Only the corners
    // are needed, since the collider takes their convex hull.
    for (int i = 0; i < sides; ++i) {
        const float a = glm::two_pi<float>() * i / sides;
        const float u = std::cos(a) * radius, v = std::sin(a) * radius;
        for (float s : {-0.5f * length, 0.5f * length})
            pts.push_back(alongZ ? glm::vec3(u, v, s) : glm::vec3(u, s, v));
    }
    return pts;
}

MeshPtr MeshOf(Item item) {
    MeshBuilder b;
    const ItemSpec s = SpecOf(item);
    switch (item) {
        case Item::Crate:
            b.AddBox({0, 0, 0}, s.extent, palette::kWood);
            // Two darker bands, 2% wider than the crate so that they stand proud of its sides and
            // do not flicker against them.
            for (float y : {-0.25f, 0.25f})
                b.AddBox({0, y, 0}, s.extent * glm::vec3(1.02f, 0.12f, 1.02f),
                         palette::Shade(palette::kWood, -0.2f));
            break;
        case Item::Barrel:
            b.AddCylinder({0, 0, 0}, 0.3f, s.extent.y, 10, palette::kPaintBlue,
                          palette::kDarkSteel);
            // The hoops reach a radius of 0.315, just outside the 0.3 body. The collider keeps to
            // 0.3, so they are for looks only.
            for (float y : {-0.22f, 0.22f})
                b.AddCylinder({0, y, 0}, 0.315f, 0.06f, 10, palette::kDarkSteel,
                              palette::kDarkSteel);
            break;
        case Item::Pipe:
            // Cylinders are built along y, but a pipe lies along the truck. The matrix is given by
            // columns: x stays, y goes to z and z to -y, a quarter turn about x. Being a pure
            // rotation, it leaves the faces pointing outwards.
            b.setTransform(glm::mat4(glm::mat3(1, 0, 0, 0, 0, 1, 0, -1, 0)));
            b.AddCylinder({0, 0, 0}, 0.16f, s.extent.z, 8, palette::kSteel, palette::kDarkSteel);
            break;
    }
    return b.Build();
}

}  // namespace

std::array<GameObject*, kCargoLoads> BuildCargoLoads(Scene& scene, Ref<AudioSource> impactSound) {
    std::array<GameObject*, kCargoLoads> out{};
    auto material = VertexColourMaterial();
    // In the order of Item, which indexes this array below.
    const MeshPtr meshes[] = {MeshOf(Item::Crate), MeshOf(Item::Barrel), MeshOf(Item::Pipe)};
    GameObject& root = scene.CreateObject("CargoLoads");
    for (int k = 0; k < kCargoLoads; ++k) {
        GameObject& load = scene.CreateObject("MissionCargo" + std::to_string(k + 1), &root);
        auto& loader = load.AddComponent<CargoLoader>();
        int i = 0;
        for (Item item : kLoads[k]) {
            const ItemSpec s = SpecOf(item);
            GameObject& o = scene.CreateObject("Item" + std::to_string(++i), &load);
            // Out of the way until loaded; the loader sets each item on the bed.
            o.transform().setPosition({0.0f, -100.0f, 0.0f});
            o.AddComponent<MeshRenderer>(meshes[static_cast<int>(item)], material);
            Collider* collider = nullptr;
            if (item == Item::Crate) {
                auto& box = o.AddComponent<BoxCollider>();
                box.setSize(s.extent);
                collider = &box;
            } else {
                auto& hull = o.AddComponent<ConvexHullCollider>();
                // The side counts and radii repeat those in MeshOf, so the item rests on the faces
                // that are drawn; change them together.
                hull.setPoints(item == Item::Pipe ? Prism(8, 0.16f, s.extent.z, true)
                                                  : Prism(10, 0.3f, s.extent.y, false));
                collider = &hull;
            }
            // Membership of kCargo lets the items touch the lake's surface slab, which collides
            // with that group alone. Without it they would sink through the water unnoticed.
            collider->setCollisionFilter(groups::kDefault | groups::kCargo, kAllCollisionGroups);
            auto& body = o.AddComponent<RigidBody>();
            body.setMass(s.mass);
            // Round items would otherwise rock on a moving bed long after a crate has settled.
            if (item != Item::Crate) body.setAngularDrag(1.5f);
            auto& lost = o.AddComponent<CargoItem>();
            lost.valoarePachet = s.value;
            lost.itemName = s.name;
            lost.impactSound = impactSound;
            // One entry per item, in the order the items are created under the load, so entry n
            // belongs to "Item" n + 1.
            loader.extents.push_back(s.extent);
        }
        // Switched off only once all its items are in place; the whole load then waits as one
        // object.
        load.SetActive(false);
        out[k] = &load;
    }
    return out;
}

}  // namespace gh::ow
