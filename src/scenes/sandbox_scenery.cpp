/*
 * Fills a scene with sky, distant hills and props, taking places and counts from the sandbox
 * layout and the size of the flat middle from the track's layout. AddSandboxScenery runs one
 * helper for each theme, and the helpers share nothing but the scene and those layouts. Trees and
 * cones start as many small objects that reuse a few meshes, and are then merged by group. Only
 * the depot's objects get colliders; hills, trees and cones are there to be seen and can be driven
 * through.
 */
#include "scenes/sandbox_scenery.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <random>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "game/content/structures.h"
#include "engine/render/meshes/terrain.h"
#include "game/content/palette.h"
#include "engine/render/render_settings.h"
#include "engine/render/static_merge.h"
#include "scenes/kit/solid_builder.h"
#include "scenes/sandbox_layout.h"
#include "scenes/test_track_layout.h"

namespace gh {
namespace {

namespace p = palette;

// Vertex-coloured, and spared the shadow lookups: these stand far off or out of the truck's
// way, and shadow sampling is the costliest part of a lit pixel.
MaterialPtr SceneryMaterial() {
    MaterialPtr m = MakeMaterial(glm::vec4(1.0f));
    m->receiveShadows = false;
    return m;
}

// The box holds x from, x to, z from, z to in its x, y, z, w. The comparisons are strict, so a
// point exactly on a border counts as outside.
bool Inside(const glm::vec4& box, float x, float z) {
    return x > box.x && x < box.y && z > box.z && z < box.w;
}

void Sky(Scene& scene, const SandboxLayout& layout) {
    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().setEulerAngles(layout.sunEuler);
    auto& light = sun.AddComponent<Light>();
    light.intensity = layout.sunIntensity;
    light.color = {1.0f, 0.95f, 0.86f};
    auto& rs = scene.CreateObject("RenderSettings").AddComponent<RenderSettings>();
    rs.skyZenith = glm::vec3(p::kSkyZenith);
    rs.skyHorizon = glm::vec3(p::kSkyHorizon);
    rs.ambientColor = {0.52f, 0.56f, 0.64f};
    rs.groundColor = glm::vec3(p::kGrassDark);
    // The fog ends at 1450 m, just inside the layout's 1500 m far clip, so the hills fade before
    // distance would cut them off.
    rs.fogStart = layout.fogStart;
    rs.fogEnd = layout.fogEnd;
    rs.shadowDistance = 80.0f;
}

// Rolling hills round the track's square, flat where they meet it.
void Hills(Scene& scene, const SandboxLayout& layout, const TestTrackLayout& track) {
    TerrainDesc d;
    const float h = layout.hillsHalfSize, edge = track.groundHalfSize;
    // Twice the half size over the cell, rounded: 2 * 1640 / 80 gives 41 cells a side. Another
    // half size should stay a whole number of cells, or the grid will not end where the layout
    // says.
    d.cellsX = d.cellsZ = static_cast<int>(std::lround(2.0f * h / layout.hillsCell));
    d.cellSize = layout.hillsCell;
    d.origin = {-h, 0.0f, -h};
    const float height = layout.hillsHeight;
    d.height = [edge, height](float x, float z) {
        // Distance beyond the track's square, not from its centre: the larger of the two
        // coordinates decides, so the hills start along straight edges and not on a circle.
        const float out = std::max(std::abs(x), std::abs(z)) - edge;
        if (out <= 0.0f) return -1.0f;  // under the track's own ground
        const float ramp = std::min(1.0f, out / 350.0f);
        // Stays between 0.55 - 0.25 - 0.2 = 0.1 and 1.0, so the hills never dip below zero out
        // here and never pass the layout's height.
        const float wave = 0.55f + 0.25f * std::sin(x * 0.0061f + 1.3f) * std::cos(z * 0.0047f) +
                           0.2f * std::sin(x * 0.017f + z * 0.013f);
        // Squaring the ramp lets the land leave the flat gently: 175 m out the ramp is 0.5 and the
        // height a quarter of its full value, and from 350 m on only the wave shapes it.
        return height * ramp * ramp * wave;
    };
    d.rockSlope = 0.6f;
    d.seed = 21;
    GameObject& hills = scene.CreateObject("Hills");
    const MaterialPtr m = SceneryMaterial();
    // Counts only the chunks that are kept, so the names run on without gaps.
    int i = 0;
    for (MeshPtr& chunk : MakeTerrainChunks(d, 10)) {
        // Chunks wholly under the track's ground are never seen.
        if (chunk->bounds().max.y < 0.0f) continue;
        scene.CreateObject("Hills" + std::to_string(i++), &hills)
            .AddComponent<MeshRenderer>(std::move(chunk), m)
            .castShadows = false;
    }
}

// The sides of a cone with no base: nothing here is ever seen from below.
void ConeSides(SolidBuilder& b, const glm::vec3& base, float radius, float height, int sides,
               const glm::vec4& color) {
    const glm::vec3 tip = base + glm::vec3(0.0f, height, 0.0f);
    for (int i = 0; i < sides; ++i) {
        // Angles run from +Z towards +X, which winds each triangle counter-clockwise seen from
        // outside. Swapping a0 and a1 would turn the faces inwards.
        const float a0 = glm::two_pi<float>() * i / sides;
        const float a1 = glm::two_pi<float>() * (i + 1) / sides;
        b.AddTriangle(base + radius * glm::vec3(std::sin(a0), 0.0f, std::cos(a0)),
                      base + radius * glm::vec3(std::sin(a1), 0.0f, std::cos(a1)), tip, color);
    }
}

// A pine in twenty triangles: the track is ringed by hundreds of them, and every vertex
// costs the same on a software rasteriser however small the tree is on screen.
MeshPtr Pine(float height, const glm::vec4& leaf) {
    SolidBuilder b;
    // All parts scale with the height. A 7 m pine has a trunk 2.1 m tall and 0.35 m in radius, and
    // its upper tip ends at 6.58 m, or 0.94 of the height asked for.
    const float trunk = height * 0.3f, r = height * 0.05f;
    for (int i = 0; i < 4; ++i) {
        const float a0 = glm::half_pi<float>() * i, a1 = glm::half_pi<float>() * (i + 1);
        const glm::vec3 p0(r * std::sin(a0), 0.0f, r * std::cos(a0));
        const glm::vec3 p1(r * std::sin(a1), 0.0f, r * std::cos(a1));
        b.AddQuad(p0, p1, p1 + glm::vec3(0, trunk, 0), p0 + glm::vec3(0, trunk, 0), p::kTrunk);
    }
    // Starts below the trunk's top, at 0.24 of the height against 0.3, so the foliage hides the
    // trunk's open end. The second cone in turn starts inside this one, leaving no gap between
    // them.
    ConeSides(b, {0.0f, trunk * 0.8f, 0.0f}, height * 0.28f, height * 0.5f, 6, leaf);
    ConeSides(b, {0.0f, trunk * 0.8f + height * 0.3f, 0.0f}, height * 0.2f, height * 0.4f, 6,
              p::Shade(leaf, 0.08f));
    return b.Build();
}

void Trees(Scene& scene, const SandboxLayout& layout) {
    // Shared by all the trees and dealt out in turn by the number placed: 260 trees come out as
    // 87, 87 and 86 of the three kinds.
    const MeshPtr kinds[] = {Pine(7.0f, p::kLeaf), Pine(5.0f, p::Shade(p::kLeaf, 0.12f)),
                             Pine(9.0f, p::Shade(p::kLeaf, -0.1f))};
    const MaterialPtr m = SceneryMaterial();
    // A fixed seed gives the same wood on every run. Position is drawn on every try, but turn and
    // scale only for a tree that is kept, so one more draw or a changed clear box shifts every
    // tree after it.
    std::minstd_rand rng(layout.treeSeed);
    std::uniform_real_distribution<float> pos(-layout.treeArea, layout.treeArea), unit(0.0f, 1.0f);
    // In a 4 x 4 grid of groups, each merged into one mesh: few draws, still culled by area.
    GameObject& root = scene.CreateObject("Trees");
    constexpr int kGrid = 4;
    GameObject* groups[kGrid][kGrid];
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) groups[i][j] = &scene.CreateObject("TreeGroup", &root);
    // Maps -treeArea..treeArea onto 0..3: with 560, a coordinate of 100 gives 660 / 1120 * 4 =
    // 2.36, so group 2. The clamp catches a value at the very edge, which would give 4.
    auto cell = [&](float v) {
        return std::clamp(
            static_cast<int>((v + layout.treeArea) / (2.0f * layout.treeArea) * kGrid), 0,
            kGrid - 1);
    };
    int placed = 0;
    // Spots in a clear box are thrown away and drawn again. The cap, 5200 tries for 260 trees,
    // ends the loop with fewer trees if the boxes leave too little room.
    for (int tries = 0; placed < layout.trees && tries < layout.trees * 20; ++tries) {
        const float x = pos(rng), z = pos(rng);
        if (std::any_of(layout.clear.begin(), layout.clear.end(),
                        [&](const glm::vec4& b) { return Inside(b, x, z); }))
            continue;
        GameObject& t = scene.CreateObject("Tree", groups[cell(x)][cell(z)]);
        t.transform().localPosition = {x, 0.0f, z};
        t.transform().setLocalEulerAngles({0.0f, unit(rng) * 360.0f, 0.0f});
        t.transform().localScale = glm::vec3(0.8f + 0.5f * unit(rng));
        // Off the track: their shadows would fall where nobody drives.
        t.AddComponent<MeshRenderer>(kinds[placed % 3], m).castShadows = false;
        ++placed;
    }
    // Comes after the last tree is placed, since a merged group holds only what was under it by
    // then.
    for (auto& row : groups)
        for (GameObject* g : row) MergeStaticMeshes(*g);
}

MeshPtr ConeMesh() {
    SolidBuilder b;
    b.Box({-0.22f, 0.0f, -0.22f}, {0.22f, 0.05f, 0.22f}, p::kPaintBlack);
    ConeSides(b, {0.0f, 0.05f, 0.0f}, 0.17f, 0.7f, 8, p::kWarningOrange);
    // The reflective band, just proud of the cone's side.
    ConeSides(b, {0.0f, 0.36f, 0.0f}, 0.1f, 0.34f, 8, p::kPaintWhite);
    // Covers the white cone from 0.47 m up, leaving only a ring of it visible. At that height this
    // cone's radius is 0.072 m against about 0.068 m for the two beneath, enough to lie outside
    // both.
    ConeSides(b, {0.0f, 0.47f, 0.0f}, 0.072f, 0.255f, 8, p::kWarningOrange);
    return b.Build();
}

void Cones(Scene& scene, const SandboxLayout& layout) {
    const MeshPtr cone = ConeMesh();
    const MaterialPtr m = SceneryMaterial();
    GameObject& root = scene.CreateObject("Cones");
    // Both edges of the feature lanes (the runway has painted lines instead).
    for (size_t i = 1; i <= 3; ++i) {
        // Lanes are picked by their place in the layout's array, so reordering them there moves
        // the cones.
        const glm::vec4& lane = layout.lanes[i];
        // Cones stand 0.6 m outside each edge, from 16 m past the lane's start, which keeps the
        // apron end open. The bumps lane, z from -540 to -452, gets six an edge, -524 to -464, as
        // the end itself is left out. The spacing must be above zero or the loop never ends.
        for (float x : {lane.x - 0.6f, lane.y + 0.6f})
            for (float z = lane.z + 16.0f; z < lane.w; z += layout.coneSpacing) {
                GameObject& c = scene.CreateObject("Cone", &root);
                c.transform().localPosition = {x, 0.0f, z};
                c.AddComponent<MeshRenderer>(cone, m).castShadows = false;
            }
    }
    MergeStaticMeshes(root);
}

void Depot(Scene& scene, const SandboxLayout& layout) {
    const MaterialPtr m = SceneryMaterial();
    // Solid to drive into: a box collider over the footprint, `size` tall.
    auto place = [&](const char* name, MeshPtr mesh, const glm::vec3& at, float yaw,
                     const glm::vec3& size) {
        GameObject& o = scene.CreateObject(name);
        o.tag = "Terrain";
        o.transform().localPosition = at;
        o.transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
        o.AddComponent<MeshRenderer>(std::move(mesh), m);
        auto& box = o.AddComponent<BoxCollider>();
        box.setSize(size);
        // Lifted by half its height, so the box reaches from the object's origin upwards and not
        // half into the ground.
        box.setCenter({0.0f, 0.5f * size.y, 0.0f});
    };
    BuildingDesc shed;
    shed.width = 22.0f;
    shed.depth = 14.0f;
    shed.floors = 2;
    shed.floorHeight = 3.5f;
    shed.wall = p::kSteel;
    shed.roof = p::kRoofGrey;
    shed.gabled = true;
    // The size is in the shed's own axes, before the turn: at 90 degrees its 22 m width runs along
    // z. The 7 m is two floors of 3.5 m, so a change to either needs a change here.
    place("Shed", MakeBuilding(shed), layout.shedAt, 90.0f, {shed.width, 7.0f, shed.depth});
    BuildingDesc office;
    office.width = 10.0f;
    office.depth = 8.0f;
    office.floors = 2;
    office.wall = p::kPlaster;
    office.roof = p::kRoofRed;
    place("Office", MakeBuilding(office), layout.officeAt, 90.0f,
          {office.width, 6.0f, office.depth});
    CraneDesc crane;
    crane.height = 26.0f;
    crane.jibLength = 20.0f;
    // The box covers only a column 1.8 m square at the crane's origin; the 20 m jib has no
    // collider.
    place("Crane", MakeCrane(crane), layout.craneAt, 200.0f, {1.8f, crane.height, 1.8f});
}

}  // namespace

void AddSandboxScenery(Scene& scene, const SandboxLayout& layout) {
    Sky(scene, layout);
    Hills(scene, layout, TrackLayout());
    Trees(scene, layout);
    Cones(scene, layout);
    Depot(scene, layout);
}

}  // namespace gh
