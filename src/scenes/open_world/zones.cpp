/*
 * Builds the places of the open world that act on a passing truck (the downtown zone, fuelling
 * stops, log hazards and the rating prompt) and the prefab of a construction load. The builders
 * take a place from the road tables, add an activity volume on the ground there and hand it to a
 * Wire function together with the objects it works on. Along a road, the volume is turned by the
 * road's own direction, so its width lies across the lanes. The WorldModel is only read here, so
 * its roads and terrain must be ready before any of these run.
 */
#include "scenes/open_world/zones.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/mesh_builder.h"
#include "game/content/palette.h"
#include "game/openworld/cargo_bed.h"
#include "game/openworld/mission_box_construction.h"
#include "game/openworld/rate_game_open_world.h"
#include "scenes/open_world/geometry.h"
#include "scenes/open_world/markers.h"

namespace gh::ow {

namespace {

GameObject& Visual(Scene& scene, GameObject& parent, const char* name, MeshPtr mesh,
                   MaterialPtr material) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

// A red-rimmed warning triangle with an exclamation mark, facing both ways along z.
MeshPtr WarningSign() {
    // The layers step outwards so that none hides or flickers against the next: red at 0.05 from
    // the middle, white at 0.08, and the mark's boxes reaching 0.1. With s = 2.6 the red triangle
    // is 5.2 wide and about 4.5 high; 1.73 is close to the square root of three, which makes the
    // sides equal.
    MeshBuilder b;
    const float s = 2.6f;
    const glm::vec3 a(-s, 0, 0), c(s, 0, 0), top(0, 1.73f * s, 0);
    for (float z : {-0.05f, 0.05f}) {
        const glm::vec3 dz(0, 0, z);
        // Each triangle is added in both windings, so it shows from either side even when back
        // faces are culled.
        b.AddTriangle(a + dz, c + dz, top + dz, palette::kPaintRed);
        b.AddTriangle(c + dz, a + dz, top + dz, palette::kPaintRed);
    }
    const glm::vec3 ia(-0.7f * s, 0.3f, 0), ic(0.7f * s, 0.3f, 0), itop(0, 1.73f * s - 0.7f, 0);
    for (float z : {-0.08f, 0.08f}) {
        const glm::vec3 dz(0, 0, z);
        b.AddTriangle(ia + dz, ic + dz, itop + dz, palette::kPaintWhite);
        b.AddTriangle(ic + dz, ia + dz, itop + dz, palette::kPaintWhite);
    }
    b.AddBox({0, 1.9f, 0}, {0.36f, 1.5f, 0.2f}, palette::kPaintBlack);
    b.AddBox({0, 0.85f, 0}, {0.36f, 0.36f, 0.2f}, palette::kPaintBlack);
    return b.Build();
}

// The board spans y 4.0 to 7.2 and overlaps the tops of the posts, which end at 5.0, so no gap
// shows between them. Its faces are at z 0.15 either way and the stars at 0.17, just clear of the
// surface.
MeshPtr Billboard() {
    MeshBuilder b;
    for (float x : {-4.0f, 4.0f}) b.AddBox({x, 2.5f, 0}, {0.3f, 5.0f, 0.3f}, palette::kSteel);
    b.AddBox({0, 5.6f, 0}, {10.0f, 3.2f, 0.3f}, palette::kPaintWhite);
    for (int k = 0; k < 5; ++k) {
        const glm::vec3 c(-3.6f + 1.8f * k, 5.6f, 0.0f);
        for (int i = 0; i < 5; ++i) {  // a five-pointed star, both faces
            // The first tip points straight up and the others follow every 72 degrees. The two
            // inner corners beside a tip are 36 degrees to either side, at radius 0.3 against the
            // tip's 0.75.
            const float a0 = glm::half_pi<float>() + glm::two_pi<float>() * i / 5.0f;
            const float a1 = a0 + glm::two_pi<float>() / 10.0f,
                        am = a0 - glm::two_pi<float>() / 10.0f;
            const glm::vec3 tip = c + glm::vec3(std::cos(a0), std::sin(a0), 0) * 0.75f;
            const glm::vec3 r = c + glm::vec3(std::cos(a1), std::sin(a1), 0) * 0.3f;
            const glm::vec3 l = c + glm::vec3(std::cos(am), std::sin(am), 0) * 0.3f;
            for (float z : {-0.17f, 0.17f}) {
                const glm::vec3 dz(0, 0, z);
                b.AddTriangle(l + dz, r + dz, tip + dz, palette::kGold);
                b.AddTriangle(r + dz, l + dz, tip + dz, palette::kGold);
                // The tip triangle stops at the line between the inner corners; this one fills
                // from there to the centre, and five of them close the middle of the star.
                b.AddTriangle(c + dz, r + dz, l + dz, palette::kGold);
                b.AddTriangle(c + dz, l + dz, r + dz, palette::kGold);
            }
        }
    }
    return b.Build();
}

}  // namespace

GameObject& BuildDowntownZone(Scene& scene, GameObject& parent, const WorldModel& world,
                              const TruckLinks& trucks) {
    // The heading is 0, so the box stays in line with the world axes, 96 along x and 100 along z.
    GameObject& zone =
        AddActivityVolume(scene, &parent, "DownTown", world.At(PlaceNames::kDowntown), 0.0f,
                          {96.0f, 10.0f, 100.0f}, "Untagged", MarkerKind::Zone);
    WireDowntown(zone, trucks);
    return zone;
}

void BuildGasStations(Scene& scene, GameObject& parent, const WorldModel& world) {
    const auto nodes = Nodes();
    // The index is also the node's number for ThroughDirection, so the loop runs over the whole
    // table and skips other kinds; a filtered list would look up the wrong roads.
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].kind != NodeKind::GasStation) continue;
        const float heading =
            WorldModel::HeadingOf(world.roads.ThroughDirection(static_cast<int>(i)));
        // Both lanes plus half a metre of margin on either side, so a truck at the very edge of
        // the road is still inside.
        const float width = 2.0f * RoadHalfWidth(RoadKind::Dirt) + 1.0f;
        WireGasStation(AddActivityVolume(scene, &parent, std::string(nodes[i].name),
                                         world.terrain.Ground(nodes[i].p), heading,
                                         {width, 4.0f, 14.0f}, "Untagged",
                                         MarkerKind::GasStation));
    }
}

void BuildLogHazards(Scene& scene, GameObject& parent, const WorldModel& world) {
    auto material = VertexColourMaterial();
    MeshBuilder logMesh;
    const float half = RoadHalfWidth(RoadKind::Dirt);
    // The columns send y to -x and x to y, which lays the upright cylinder along x. That must
    // agree with the capsule's direction 0 below, or the logs would be seen in one place and felt
    // in another.
    logMesh.setTransform(glm::mat4(glm::mat3(0, 1, 0, -1, 0, 0, 0, 0, 1)));  // along x
    logMesh.AddCylinder({0, 0, 0}, 0.2f, half, 8, palette::kTrunk, palette::kWood);
    const MeshPtr log = logMesh.Build();
    const MeshPtr sign = WarningSign();
    // Counts from 1 and goes into the names of the zone, its logs and its sign, so the three of
    // one hazard share a number.
    int k = 0;
    for (std::string_view name : LogZones()) {
        ++k;
        glm::vec2 dir;
        const glm::vec2 at = world.roads.SpotPosition(Spot(name), &dir);
        const float heading = WorldModel::HeadingOf(dir);
        GameObject& zone = AddActivityVolume(
            scene, &parent, "LogHazard" + std::to_string(k), world.terrain.Ground(at), heading,
            {2.0f * half + 6.0f, 5.0f, 70.0f}, "Untagged", MarkerKind::Zone);
        // Logs across the right-hand lane; the other lane stays open to steer round them.
        GameObject& logs = scene.CreateObject("Butuci" + std::to_string(k), &parent);
        // This is the road direction turned a quarter, the same way the heading turns the log's
        // own x axis: for dir (0, 1) it gives (1, 0).
        const glm::vec2 side(dir.y, -dir.x);
        for (int i = 0; i < 3; ++i) {
            // A log is as long as half the road and is centred a quarter of the road's width from
            // the middle, so it reaches from the centreline to the edge. The three lie at -1.3, 0
            // and 1.3 along the road.
            const glm::vec2 p = at + side * (0.5f * half) + dir * (1.3f * (i - 1));
            GameObject& o = scene.CreateObject("Log", &logs);
            // The height is sampled under each log, so they follow a slope. The lift of 0.16 is
            // less than the radius of 0.2, which beds them 0.04 into the ground.
            o.transform().setPosition(world.terrain.Ground(p, 0.16f));
            o.transform().setEulerAngles({0.0f, heading, 0.0f});
            o.AddComponent<MeshRenderer>(log, material);
            auto& c = o.AddComponent<CapsuleCollider>();
            c.setDirection(0);
            c.setRadius(0.2f);
            c.setHeight(half);
        }
        GameObject& panta = scene.CreateObject("Panta" + std::to_string(k), &parent);
        panta.transform().setPosition(world.terrain.Ground(at, 3.5f));
        panta.transform().setEulerAngles({0.0f, heading, 0.0f});
        auto look = MarkerMaterial(glm::vec4(1.0f));
        panta.AddComponent<MeshRenderer>(sign, look).castShadows = false;
        WireLogHazard(zone, logs, panta);
    }
}

RateGameOpenWorld& BuildRateZone(Scene& scene, GameObject& parent, const WorldModel& world,
                                 GameObject* ratePanel) {
    glm::vec2 dir;
    const glm::vec2 at = world.roads.SpotPosition(Spot(kRateZone), &dir);
    const float heading = WorldModel::HeadingOf(dir);
    GameObject& zone = AddActivityVolume(
        scene, &parent, "RateBox", world.terrain.Ground(at), heading,
        {2.0f * RoadHalfWidth(RoadKind::Dirt) + 4.0f, 6.0f, 6.0f}, "Untagged", MarkerKind::Zone);
    WireRateZone(zone, ratePanel);
    // The billboard goes with the zone once the prompt is answered.
    const glm::vec2 side(dir.y, -dir.x);
    // A child of the zone, unlike the button component below, which hangs from the parent and so
    // does not share the zone's fate.
    GameObject& board = Visual(scene, zone, "Billboard", Billboard(), VertexColourMaterial());
    // At 11 metres from the centreline, the 10 metre board covers 6 to 16 metres to the side.
    board.transform().setPosition(world.terrain.Ground(at + side * 11.0f));
    board.transform().setEulerAngles({0.0f, heading + 180.0f, 0.0f});
    return WireRateButtons(scene.CreateObject("RateGameOpenWorld", &parent), zone, ratePanel);
}

Prefab ConstructionMaterial() {
    MeshBuilder b;
    // The parts are placed round the middle of the collider box below: the wood starts at -0.4 and
    // the top bricks end at 0.37, within a height of 0.8. Change the stack and `size` together.
    b.AddBox({0, -0.32f, 0}, {1.2f, 0.16f, 1.0f}, palette::kWood);
    // Layers are laid crosswise: even ones have two blocks side by side along x, odd ones along z
    // in the other shade. A step of 0.2 with blocks 0.18 high leaves a thin joint between layers.
    for (int layer = 0; layer < 3; ++layer)
        for (int i = 0; i < 2; ++i)
            b.AddBox({layer % 2 ? 0.0f : (i - 0.5f) * 0.58f, -0.12f + 0.2f * layer,
                      layer % 2 ? (i - 0.5f) * 0.48f : 0.0f},
                     layer % 2 ? glm::vec3(1.15f, 0.18f, 0.46f) : glm::vec3(0.56f, 0.18f, 0.96f),
                     layer % 2 ? palette::kBrick : palette::Shade(palette::kBrick, 0.12f));
    MeshPtr mesh = b.Build();
    MaterialPtr material = VertexColourMaterial();
    const glm::vec3 size{1.2f, 0.8f, 1.0f};
    // A load of one item: the loader sets the pallet on the bed of the truck at the pick-up,
    // moving with it, whatever speed the truck came in at.
    return [mesh, material, size](Scene& scene) -> GameObject& {
        GameObject& load = scene.CreateObject("ConstructionMaterial");
        load.tag = MissionBoxConstruction::kMaterialTag;
        // One extent for the one pallet added below; the two must stay in step.
        load.AddComponent<CargoLoader>().extents = {size};
        GameObject& pallet = scene.CreateObject("Pallet", &load);
        pallet.AddComponent<MeshRenderer>(mesh, material);
        auto& box = pallet.AddComponent<BoxCollider>();
        box.setSize(size);
        // Cargo is the group that feels the water, so a lost pallet lands on the lake's surface,
        // and the default group keeps it solid to everything else. The bits are 1 and 2048,
        // together 2049.
        box.setCollisionFilter(groups::kDefault | groups::kCargo, kAllCollisionGroups);
        pallet.AddComponent<RigidBody>().setMass(180.0f);
        return load;
    };
}

}  // namespace gh::ow
