/*
 * Dresses a level with scenery and coins, all placed from LevelRoute's centre line, heading and
 * height queries. BuildScenery seeds one Dice from the level's own numbers and passes it first to
 * the trees and then to the rocks, so their order and their number of draws fix where everything
 * lands. Log piles, buildings and arches use no chance and follow the route and its feature list.
 * BuildCoins is separate and also has no randomness.
 */
#include "scenes/levels/level_scenery.h"

#include <cmath>
#include <cstdint>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/meshes/mesh_builder.h"
#include "engine/render/meshes/primitives.h"
#include "game/content/structures.h"
#include "game/openworld/coin.h"
#include "game/vehicle/ambient_rotate_y.h"
#include "game/vehicle/knockable.h"
#include "game/vehicle/see_through.h"
#include "scenes/levels/level_look.h"
#include "scenes/levels/level_props.h"
#include "scenes/levels/level_route.h"

namespace gh {
namespace {

namespace p = palette;

// The same scenery every build of a level.
class Dice {
public:
    // The odd multiplier spreads neighbouring seeds apart. Unsigned arithmetic wraps, so the
    // sequence is the same on every platform.
    explicit Dice(uint32_t seed) : s_(seed * 2654435761u + 1u) {}
    float Uniform(float lo, float hi) {
        // Steps a linear congruential generator modulo 2^32, whose low bits repeat quickly; the
        // next line therefore drops the lowest 8.
        s_ = s_ * 1664525u + 1013904223u;
        // The 24 bits left fit a float exactly, and dividing by 2^24 gives a fraction from 0 to
        // just under 1.
        return lo + (hi - lo) * static_cast<float>(s_ >> 8) / 16777216.0f;
    }

private:
    // The whole state: each Uniform call advances it, so an added or removed draw changes all
    // later results.
    uint32_t s_;
};

// Unit vector pointing to the road's +X side: +X turned about +Y by the heading. Heading 0 gives
// (1, 0, 0) and 90 gives (0, 0, -1). Negative multiples reach the other side.
glm::vec3 Across(float headingDeg) {
    const float h = glm::radians(headingDeg);
    return {std::cos(h), 0.0f, -std::sin(h)};
}

void AddTrees(Scene& scene, GameObject& root, const LevelRoute& route, const LandLook& look,
              const MaterialPtr& material, Dice& dice) {
    const float heights[3] = {5.5f, 7.5f, 4.5f};
    const MeshPtr kinds[3] = {MakeTree(heights[0], look.leaf),
                              MakeTree(heights[1], p::Shade(look.leaf, 0.1f)),
                              MakeTree(heights[2], p::Shade(look.leaf, -0.12f))};
    const float half = 0.5f * route.desc().roadWidth;
    const float z0 = -LevelRoute::kLeadIn + 15.0f,
                z1 = route.FinishZ() + LevelRoute::kLeadIn - 15.0f;
    // An upper limit, since trees that would stand in water are dropped and not rolled again. A
    // 260 m level spans z -55 to 315, so the count is 3.7 times treesPer100m, rounded down.
    const int count = static_cast<int>((z1 - z0) / 100.0f * look.treesPer100m);
    for (int i = 0; i < count; ++i) {
        const float z = dice.Uniform(z0, z1);
        const float side = dice.Uniform(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f;
        // Keeps trees 7 m clear of the road's edge and 2 m short of the steep walls: 13 to 46 m
        // from the centre for a 12 m road.
        const float off = dice.Uniform(half + 7.0f, LevelRoute::kWallDistance - 2.0f);
        // Truncates to 0, 1 or 2. Staying below 3 keeps the index inside both arrays.
        const int kind = static_cast<int>(dice.Uniform(0.0f, 2.999f));
        const float scale = dice.Uniform(0.8f, 1.35f), yaw = dice.Uniform(0.0f, 360.0f);
        // Skips only after all six draws, so a dropped tree uses as much of the sequence as a
        // planted one and later trees stay put.
        if (route.InWater(z, 6.0f)) continue;
        const float x = route.CentreX(z) + side * off;
        GameObject& tree = AddProp(scene, "Tree" + std::to_string(i), kinds[kind], material,
                                   {x, route.Height(x, z) - 0.2f, z}, yaw, &root);
        tree.transform().localScale = glm::vec3(scale);
        tree.tag = "Terrain";
        BoxCollider& trunk = tree.AddComponent<BoxCollider>();
        trunk.setSize({0.5f, 3.0f, 0.5f});
        trunk.setCenter({0.0f, 1.5f, 0.0f});
        tree.AddComponent<Knockable>();   // falls over when a truck runs into it
        tree.AddComponent<SeeThrough>();  // fades out of the camera's way
        // Its two cones, each round a sphere: the wide low skirt and the top.
        const float h = heights[kind];
        // h is the mesh height before the random scale. For h = 5.5 the skirt sits at 2.31 with
        // radius 1.65, and the top at 3.96 with radius 1.21.
        SeeThrough::AddCrown(tree, {0.0f, 0.42f * h, 0.0f}, 0.3f * h);
        SeeThrough::AddCrown(tree, {0.0f, 0.72f * h, 0.0f}, 0.22f * h);
    }
}

void AddRocks(Scene& scene, GameObject& root, const LevelRoute& route, const LandLook& look,
              const MaterialPtr& material, Dice& dice) {
    const MeshPtr rock = MakeSphere(1.0f, 4, 7, look.rock);
    const float half = 0.5f * route.desc().roadWidth;
    const int count = static_cast<int>(route.FinishZ() / 12.0f);
    for (int i = 0; i < count; ++i) {
        const float z = dice.Uniform(-30.0f, route.FinishZ() + 30.0f);
        const float side = dice.Uniform(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f;
        const float off = dice.Uniform(half + 3.0f, half + 20.0f);
        // Braces evaluate these draws left to right; a parenthesised constructor call would leave
        // their order to the compiler, and the rocks could differ between builds.
        const glm::vec3 size{dice.Uniform(0.6f, 1.6f), dice.Uniform(0.4f, 0.9f),
                             dice.Uniform(0.6f, 1.4f)};
        const float yaw = dice.Uniform(0.0f, 360.0f);
        if (route.InWater(z, 5.0f)) continue;
        const float x = route.CentreX(z) + side * off;
        // Sinks each rock by a quarter of its vertical scale, 0.1 to 0.225 m, so flat rocks are
        // not buried deeper in proportion than tall ones.
        GameObject& o = AddProp(scene, "Rock" + std::to_string(i), rock, material,
                                {x, route.Height(x, z) - 0.25f * size.y, z}, yaw, &root);
        o.transform().localScale = size;
        o.tag = "Terrain";
        o.AddComponent<SphereCollider>().setRadius(0.8f);
    }
}

// A pile of logs beside the road where logs lie across it.
void AddLogPiles(Scene& scene, GameObject& root, const LevelRoute& route,
                 const MaterialPtr& material) {
    MeshBuilder b;
    const float r = 0.3f, len = 6.0f;
    // Logs lie along the road (+Z), stacked three, two, one.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i) {
            // Centres each row on x = 0: the bottom row lies at -0.6, 0 and 0.6, the next at -0.3
            // and 0.3, the last at 0. Rows rise by 1.7 radii, just under the 1.73 at which stacked
            // round logs touch.
            const glm::vec3 at{(i - 0.5f * (2 - row)) * 2.0f * r, r + row * 1.7f * r, 0.0f};
            b.setTransform(glm::translate(glm::mat4(1.0f), at) *
                           glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), glm::vec3(1, 0, 0)));
            b.AddCylinder(glm::vec3(0.0f), r, len, 9, p::kTrunk, p::kWood);
        }
    const MeshPtr pile = b.Build();
    int n = 0;
    for (const LevelFeature& f : route.desc().features) {
        if (f.kind != LevelFeature::Kind::Logs) continue;
        // Level with the middle of the feature: logs starting at 210 and 12 m long put the pile at
        // z = 216.
        const float z = f.start + 0.5f * f.length;
        const float off = 0.5f * route.desc().roadWidth + 6.0f;
        // Only x and z of this point are used; the height comes from the terrain, as the pile
        // stands off the road.
        const glm::vec3 at = route.RoadPoint(z) + Across(route.HeadingDeg(z)) * off;
        GameObject& o =
            AddProp(scene, "LogPile" + std::to_string(n++), pile, material,
                    {at.x, route.Height(at.x, at.z) - 0.1f, at.z}, route.HeadingDeg(z), &root);
        o.tag = "Terrain";
        BoxCollider& c = o.AddComponent<BoxCollider>();
        c.setSize({1.9f, 1.6f, len});
        c.setCenter({0.0f, 0.8f, 0.0f});
    }
}

// Two posts and a banner across the road at `z`.
GameObject& AddArch(Scene& scene, GameObject& root, const LevelRoute& route, const char* name,
                    float z, bool chequered, const MaterialPtr& material) {
    // Posts stand 1.2 m outside the road's edges, so a 12 m road gives 7.2 m either side and 16
    // banner squares of 0.9 m. The banner's lower edge is 5 m above the road.
    const float half = 0.5f * route.desc().roadWidth + 1.2f;
    MeshBuilder b;
    for (float sx : {-1.0f, 1.0f}) {
        b.AddBox({sx * half, 3.0f, 0}, {0.5f, 6.0f, 0.5f}, p::kDarkSteel);
        b.AddBox({sx * half, 0.15f, 0}, {1.0f, 0.3f, 1.0f}, p::kConcrete);
    }
    const int squares = 16;
    const float w = 2.0f * half / squares;
    for (int i = 0; i < squares; ++i)
        for (int row = 0; row < 2; ++row) {
            const bool dark = (i + row) % 2 == 0;
            const glm::vec4 c = chequered ? (dark ? p::kPaintBlack : p::kPaintWhite)
                                          : (dark ? p::kWarningOrange : p::kPaintWhite);
            b.AddBox({-half + (i + 0.5f) * w, 5.3f + row * 0.6f, 0}, {w, 0.6f, 0.2f}, c);
        }
    // The line on the road.
    for (int i = 0; i < squares; ++i)
        b.AddBox({-half + (i + 0.5f) * w, 0.02f, 0}, {w, 0.04f, 1.0f},
                 chequered && i % 2 ? p::kPaintBlack : p::kPaintWhite);
    return AddProp(scene, name, b.Build(), material, route.RoadPoint(z), route.HeadingDeg(z),
                   &root);
}

void AddBuildings(Scene& scene, GameObject& root, const LevelRoute& route,
                  const MaterialPtr& material) {
    const float off = 0.5f * route.desc().roadWidth + 12.0f;
    const BuildingDesc shed{.width = 14,
                            .depth = 10,
                            .floors = 2,
                            .floorHeight = 3.5f,
                            .wall = p::kBrick,
                            .roof = p::kRoofGrey,
                            .gabled = true};
    // The warehouse stands 6 m behind the waiting truck, at z = -20, on the -X side. Its base
    // follows the road's height there, not the terrain's.
    const glm::vec3 start = route.RoadPoint(LevelRoute::kStartZ - 6.0f);
    GameObject& warehouse = AddProp(scene, "Warehouse", MakeBuilding(shed), material,
                                    start + glm::vec3(-off, -0.1f, 0.0f), 90.0f, &root);
    warehouse.tag = "Terrain";
    // The box height is twice that of the walls (2 floors of 3.5 m make 7), and the depot's 9 is
    // twice its 4.5. No centre is set here, unlike for the tree trunks.
    warehouse.AddComponent<BoxCollider>().setSize({14.0f, 14.0f, 10.0f});

    BuildingDesc depot = shed;
    depot.wall = p::kPlaster;
    depot.roof = p::kRoofRed;
    depot.floors = 1;
    depot.floorHeight = 4.5f;
    const glm::vec3 end = route.RoadPoint(route.FinishZ() + 14.0f);
    GameObject& shedAtEnd = AddProp(scene, "Depot", MakeBuilding(depot), material,
                                    end + glm::vec3(off, -0.1f, 0.0f), -90.0f, &root);
    shedAtEnd.tag = "Terrain";
    shedAtEnd.AddComponent<BoxCollider>().setSize({14.0f, 9.0f, 10.0f});
}

}  // namespace

GameObject& BuildScenery(Scene& scene, const LevelRoute& route, const LandLook& look) {
    GameObject& root = scene.CreateObject("Scenery");
    const MaterialPtr material = VertexColourMaterial();
    // Length and road width make the seed, so editing either in the table reshuffles trees and
    // rocks. A 260 m level with a 12 m road gives 1832.
    Dice dice(static_cast<uint32_t>(route.desc().length * 7.0f + route.desc().roadWidth));
    AddTrees(scene, root, route, look, material, dice);
    AddRocks(scene, root, route, look, material, dice);
    AddLogPiles(scene, root, route, material);
    AddBuildings(scene, root, route, material);
    AddArch(scene, root, route, "StartArch", 0.0f, false, material);
    return AddArch(scene, root, route, "FinishArch", route.FinishZ(), true, material);
}

void BuildCoins(Scene& scene, const LevelRoute& route, GameObject& coinSound) {
    GameObject& root = scene.CreateObject("Coins");
    const MeshPtr mesh = MakeCoin(0.55f, 0.14f);
    const MaterialPtr material = VertexColourMaterial();
    material->fog = false;
    // Looked up once and handed to each coin as a pointer, so the source must outlive the coins
    // that use it.
    AudioSource* sound = coinSound.GetComponent<AudioSource>();
    const LevelDesc& d = route.desc();
    const float lanes[3] = {-0.25f, 0.0f, 0.25f};
    for (int row = 0; row < d.coinRows; ++row) {
        // Splits the stretch from z = 30 to 40 m before the finish into equal parts and starts a
        // row at the middle of each. With 260 m and 6 rows, the first starts at 45.8 and the last
        // at 204.2. Zero rows never reach the division.
        const float zRow = 30.0f + (d.length - 70.0f) * (row + 0.5f) / d.coinRows;
        // Rows cycle through the -X side, the centre and the +X side, a quarter of the road's
        // width out: 3 m on a 12 m road.
        const float lane = lanes[row % 3] * d.roadWidth;
        for (int i = 0; i < 3; ++i) {
            const float z = zRow + 5.0f * i;
            const glm::vec3 at = route.RoadPoint(z) + Across(route.HeadingDeg(z)) * lane +
                                 glm::vec3(0.0f, 1.1f, 0.0f);
            GameObject& coin = AddProp(scene, "Coin" + std::to_string(row * 3 + i), mesh, material,
                                       at, 0.0f, &root);
            SphereCollider& trigger = coin.AddComponent<SphereCollider>();
            // As large as the coin's height above the road, so the trigger reaches down to the
            // surface.
            trigger.setRadius(1.1f);
            trigger.setTrigger(true);
            coin.AddComponent<Coin>().coinSound = sound;
            coin.AddComponent<RotateY>().speed = 120.0f;
        }
    }
}

}  // namespace gh
