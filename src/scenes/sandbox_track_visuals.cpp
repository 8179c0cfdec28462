#include "scenes/sandbox_track_visuals.h"

#include <cmath>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/convex_hull_collider.h"
#include "engine/physics/heightfield_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/meshes/terrain.h"
#include "game/content/palette.h"
#include "engine/render/textures.h"
#include "scenes/kit/solid_builder.h"
#include "scenes/kit/water_look.h"
#include "scenes/sandbox_ground.h"
#include "scenes/sandbox_layout.h"
#include "scenes/test_track_layout.h"

namespace gh {
namespace {

namespace p = palette;

// Makes a new material on each call, so changing one surface's scale or colour leaves the others
// alone even when they share a texture.
MaterialPtr Textured(ImagePtr texture, glm::vec2 scale, const glm::vec4& color = glm::vec4(1.0f)) {
    MaterialPtr m = MakeMaterial(color);
    m->texture = std::move(texture);
    m->textureScale = scale;
    return m;
}

// Built on the first call and kept for the life of the program, so slabs, plateaus and banks all
// share one image.
ImagePtr Concrete() {
    static const ImagePtr t =
        MakeNoiseTexture(64, p::kConcrete, p::Shade(p::kConcrete, -0.1f), 8, 3);
    return t;
}

// A heightfield collider's surface, drawn on its own object `lift` above it.
void DrawHeightfield(GameObject& o, const glm::vec4& light, const glm::vec4& dark, float lift) {
    // The mesh goes on the collider's own object and so follows its position; the strip's origin
    // needs to carry the lift alone.
    auto* hf = o.GetComponent<HeightfieldCollider>();
    if (!hf) return;
    // Ground-hugging: casts nothing worth the shadow pass.
    o.AddComponent<MeshRenderer>(
         StripMesh(hf->heights(), hf->columns(), hf->spacing(), {0.0f, lift, 0.0f}, light, dark),
         MakeMaterial(glm::vec4(1.0f)))
        .castShadows = false;
}

void Ground(Scene& scene, const TestTrackLayout& track, const SandboxLayout& layout) {
    GameObject* ground = scene.Find("Ground");
    auto* hf = ground ? ground->GetComponent<HeightfieldCollider>() : nullptr;
    if (!hf) return;
    // The collider is fine-grained for the wheels; the eye needs coarser cells.
    const float cell = 20.0f;
    TerrainDesc d;
    // Rounded to whole cells, so a ground whose side is not a multiple of 20 m would be drawn
    // slightly short or long of its collider.
    d.cellsX = d.cellsZ = static_cast<int>(std::lround(2.0f * track.groundHalfSize / cell));
    d.cellSize = cell;
    d.origin = ground->transform().localPosition;
    const glm::vec3 origin = d.origin;
    // The terrain asks in world coordinates while the collider wants offsets from its corner,
    // hence the subtraction. The function keeps a bare pointer to the collider, which must outlive
    // every call to it.
    d.height = [hf, origin](float x, float z) { return hf->HeightAt(x - origin.x, z - origin.z); };
    d.sandBelow = -0.3f;
    d.patchSize = 160.0f;  // broad patches: the corners are 20 m apart
    GameObject& view = scene.CreateObject("GroundView");
    const MaterialPtr material = MakeMaterial(glm::vec4(1.0f));
    int i = 0;
    // Lanes, bumps and mud lie over the ground: nothing under them is drawn.
    std::vector<glm::vec4> holes(layout.lanes.begin(), layout.lanes.end());
    // The track's corners are x/z pairs, so their y goes into the hole's z slots. A hole must
    // match what is drawn over it, or a gap shows in the grass.
    holes.push_back({track.bumpsMin.x, track.bumpsMax.x, track.bumpsMin.y, track.bumpsMax.y});
    holes.push_back(
        {track.lowGripMin.x, track.lowGripMax.x, track.lowGripMin.y, track.lowGripMax.y});
    for (MeshPtr& chunk : GroundWithHoles(d, holes, 20)) {
        auto& r = scene.CreateObject("Chunk" + std::to_string(i++), &view)
                      .AddComponent<MeshRenderer>(std::move(chunk), material);
        r.castShadows = false;
    }
}

void Lanes(Scene& scene, const SandboxLayout& layout) {
    const MaterialPtr gravel =
        Textured(MakeNoiseTexture(128, p::kGravel, p::Shade(p::kGravel, -0.14f), 16, 5), {1, 1});
    GameObject& root = scene.CreateObject("Lanes");
    int i = 0;
    for (const glm::vec4& lane : layout.lanes) {
        const glm::vec2 size(lane.y - lane.x, lane.w - lane.z);
        GameObject& o = scene.CreateObject("Lane" + std::to_string(i++), &root);
        // The plane is centred on its object, so the lane's midpoint is its position: the runway,
        // z from -540 to 320, sits at z = -110.
        o.transform().localPosition = {0.5f * (lane.x + lane.y), layout.laneLift,
                                       0.5f * (lane.z + lane.w)};
        // One texture repeat every 6 m whatever the lane's size.
        auto m = std::make_shared<Material>(*gravel);
        // The scale belongs to the material, so each lane has its own copy. The runway, 14 by 860
        // m, gets about 2.3 by 143 repeats.
        m->textureScale = size / 6.0f;
        auto& r = o.AddComponent<MeshRenderer>(MakePlane(size.x, size.y), m);
        r.castShadows = false;
    }
    // White edge lines down the runway.
    const glm::vec4& runway = layout.lanes[0];
    const MaterialPtr line = MakeMaterial(p::kRoadLine);
    for (float x : {runway.x + 0.6f, runway.y - 0.6f}) {
        GameObject& o = scene.CreateObject("RunwayLine", &root);
        // A centimetre above the gravel, because at the same height the two would flicker against
        // each other.
        o.transform().localPosition = {x, layout.laneLift + 0.01f, 0.5f * (runway.z + runway.w)};
        o.AddComponent<MeshRenderer>(MakePlane(0.3f, runway.w - runway.z), line).castShadows =
            false;
    }
}

// Concrete slab and plateau with hazard-striped edges, and an earth bank under both so
// the plateau does not float. The bank gets colliders of its own: its sides are walls.
void Incline(Scene& scene, const char* name, const glm::vec3& foot, float deg, float length,
             float width, float plateau) {
    // Concrete is pale: toned down so a face square to the sun does not burn out.
    const MaterialPtr concrete = Textured(Concrete(), {2, 6}, glm::vec4(0.78f, 0.78f, 0.78f, 1.0f));
    const MaterialPtr hazard = Textured(
        MakeStripesTexture(64, p::kCraneYellow, p::kPaintBlack, 4, true), {1, length / 1.5f});
    // The two objects the track builder makes for an incline: the tilted slab under the plain name
    // and the level plateau with "Top" added.
    for (const std::string& part : {std::string(name), std::string(name) + "Top"}) {
        GameObject* o = scene.Find(part);
        auto* box = o ? o->GetComponent<BoxCollider>() : nullptr;
        if (!box) continue;
        // Drawn at the collider's size on the collider's object, so the slab's tilt applies to
        // both alike.
        const glm::vec3 s = box->size();
        o->AddComponent<MeshRenderer>(MakeBox(s), concrete);
        for (float side : {-1.0f, 1.0f}) {
            GameObject& kerb = scene.CreateObject("Kerb", o);
            // The kerb is 0.6 m wide, so moving its centre 0.3 m in sets its outer side flush with
            // the slab's. It is centred on the top face, which leaves half its 0.03 m thickness
            // showing. As a child it tilts with the slab.
            kerb.transform().localPosition = {side * (0.5f * s.x - 0.3f), 0.5f * s.y, 0.0f};
            kerb.AddComponent<MeshRenderer>(MakeBox({0.6f, 0.03f, s.z}), hazard).castShadows =
                false;
        }
    }
    const float a = glm::radians(deg), t = std::tan(a);
    const float rise = length * std::sin(a), run = length * std::cos(a);
    // The bank is 5 cm narrower on each side, so its walls do not share a plane with the slab's
    // and flicker.
    const float x0 = foot.x - 0.5f * width + 0.05f, x1 = foot.x + 0.5f * width - 0.05f;
    const float sunk = 0.3f;  // the bank's top stays inside the 2 m slab above it
    // The bank's top runs parallel to the slab's face, 0.3 m below it measured square to the face.
    // That line meets the ground 0.3 / sin(a) past the foot: 0.6 m at 30 degrees. The angle must
    // be above zero, as this divides by its sine.
    const float zA = foot.z + sunk / std::sin(a), zB = foot.z + run;
    // Straight down, the same 0.3 m becomes 0.3 / cos(a), about 0.35 m at 30 degrees. Heights
    // count from y = 0, so the foot is taken to lie at ground level.
    const float yB = (zB - foot.z) * t - sunk / std::cos(a);
    const float zC = zB + plateau - 0.05f, yC = rise - sunk;
    SolidBuilder b;
    const glm::vec4 earth = p::Shade(p::kDirt, 0.2f), wall = p::kDirt;
    // Four bottom corners, then four top ones. The first two top corners repeat the bottom ones,
    // which squeezes the box's near end to an edge and makes a wedge.
    b.Hexa({glm::vec3{x0, 0, zA},
            {x1, 0, zA},
            {x1, 0, zB},
            {x0, 0, zB},
            {x0, 0, zA},
            {x1, 0, zA},
            {x1, yB, zB},
            {x0, yB, zB}},
           earth);
    b.Box({x0, -0.2f, zB}, {x1, yC, zC}, wall);
    GameObject& bank = scene.CreateObject(std::string(name) + "Bank");
    bank.tag = "Terrain";
    bank.AddComponent<MeshRenderer>(b.Build(), Textured(Concrete(), {4, 4}));
    // The wedge's six distinct corners. The bank object stays at the origin, so these world
    // positions serve as local ones too.
    bank.AddComponent<ConvexHullCollider>().setPoints(
        {{x0, 0, zA}, {x1, 0, zA}, {x1, 0, zB}, {x0, 0, zB}, {x1, yB, zB}, {x0, yB, zB}});
    GameObject& block = scene.CreateObject(std::string(name) + "Pier", &bank);
    // Matches the box drawn above, from y = -0.2 to yC: the centre is half their sum and the
    // height yC + 0.2. Change them together, or what is seen and what is hit drift apart.
    block.transform().localPosition = {0.5f * (x0 + x1), 0.5f * (yC - 0.2f), 0.5f * (zB + zC)};
    block.AddComponent<BoxCollider>().setSize({x1 - x0, yC + 0.2f, zC - zB});
    block.tag = "Terrain";
}

void Surfaces(Scene& scene) {
    if (GameObject* bumps = scene.Find("Bumps"))
        DrawHeightfield(*bumps, p::kDirt, p::Shade(p::kDirt, -0.12f), 0.02f);
    if (GameObject* mud = scene.Find("LowGrip"))
        DrawHeightfield(*mud, p::Rgb(98, 74, 52), p::Rgb(90, 68, 48), 0.012f);
    if (GameObject* water = scene.Find("Water")) {
        auto* box = water->GetComponent<BoxCollider>();
        // Without a collider to measure, the water falls back to a square 80 m on a side.
        const glm::vec3 s = box ? box->size() : glm::vec3(80.0f, 0.2f, 80.0f);
        GameObject& surface = scene.CreateObject("WaterSurface", water);
        // Half the box's thickness up, which puts the sheet on the collider's top face.
        surface.transform().localPosition = {0.0f, 0.5f * s.y, 0.0f};
        surface
            .AddComponent<MeshRenderer>(MakePlane(s.x, s.z),
                                        WaterMaterial(glm::vec3(p::kSkyHorizon), {s.x, s.z}))
            .castShadows = false;
        DriftWater(surface);
    }
}

}  // namespace

// Call it once, after the track's colliders are in place: each run adds its renderers, banks and
// colliders anew, so a second would double them.
void DrawTestTrack(Scene& scene, const SandboxLayout& layout) {
    const TestTrackLayout& track = TrackLayout();
    Ground(scene, track, layout);
    Lanes(scene, layout);
    Incline(scene, "Ramp", track.rampFoot, track.rampDeg, track.rampLength, track.rampWidth,
            track.rampPlateau);
    Incline(scene, "Slope", track.slopeFoot, track.slopeDeg, track.slopeLength, track.slopeWidth,
            track.slopePlateau);
    Surfaces(scene);
}

}  // namespace gh
