/*
 * Builds the nine blocks of flats in every state of construction, and the fixed dressing around
 * them. Each state of a block is an object of its own on the same plot, with its own mesh and
 * collision box, and is switched off when made; progress is shown by activating one and
 * deactivating another through the pointers in SiteObjects. The unfinished states look alike on
 * every plot and share three meshes, while finished blocks get their own for the wall colour. The
 * terrain must be complete beforehand, because every position takes its height from it.
 */
#include "scenes/open_world/site_build.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/content/structures.h"
#include "game/content/palette.h"
#include "scenes/open_world/geometry.h"

namespace gh::ow {

namespace {

constexpr float kWidth = 22.0f;  // along the street
constexpr float kDepth = 14.0f;
constexpr float kStorey = 3.0f;
constexpr int kFloors = 6;

// Indexed by block, starting at 0, so a change of kBlocks needs a matching number of colours;
// missing ones would be filled with zeros.
constexpr glm::vec4 kFinishedWalls[kBlocks] = {
    palette::kPlaster,           palette::Rgb(226, 206, 150), palette::Rgb(180, 196, 206),
    palette::Rgb(214, 170, 140), palette::kPlaster,           palette::Rgb(200, 214, 180),
    palette::Rgb(226, 206, 150), palette::Rgb(180, 196, 206), palette::Rgb(214, 170, 140)};

// The raw frame of floors [from, to): columns and a slab on top of each.
void Frame(MeshBuilder& b, int from, int to) {
    // A slab's top is level with the foot of the next floor's columns: on floor 0 the columns run
    // from 0 to 3 m and the slab fills 2.7 to 3 m. Heights are local to the block, with 0 at the
    // ground.
    for (int f = from; f < to; ++f) {
        const float y = f * kStorey;
        // Five columns by three, set in 0.4 m so that their 0.45 m sections stay within the slab's
        // outline; along x they stand 5.3 m apart, from -10.6 to 10.6.
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 3; ++j)
                b.AddBox({-0.5f * kWidth + 0.4f + i * (kWidth - 0.8f) / 4.0f, y + 0.5f * kStorey,
                          -0.5f * kDepth + 0.4f + j * (kDepth - 0.8f) / 2.0f},
                         {0.45f, kStorey, 0.45f}, palette::kConcrete);
        b.AddBox({0, y + kStorey - 0.15f, 0}, {kWidth, 0.3f, kDepth},
                 palette::Shade(palette::kConcrete, -0.05f));
    }
}

// Block walls on floors [from, to), with dark openings where the windows will go.
void Walls(MeshBuilder& b, int from, int to) {
    for (int f = from; f < to; ++f) {
        // Middle of a wall 2.7 m high, which fills the storey exactly up to the underside of its
        // slab.
        const float y = f * kStorey + 0.5f * kStorey - 0.15f;
        for (float s : {-1.0f, 1.0f}) {
            b.AddBox({0, y, s * 0.5f * kDepth}, {kWidth, kStorey - 0.3f, 0.3f}, palette::kBrick);
            // The openings are dark boxes, not holes. Their outer face lies at 7.17 m and the
            // wall's at 7.15 m, so they stand 2 cm proud and don't flicker against the brick.
            for (int k = 0; k < 6; ++k)
                b.AddBox({-8.75f + 3.5f * k, y + 0.2f, s * (0.5f * kDepth + 0.12f)},
                         {1.3f, 1.4f, 0.1f}, palette::Rgb(40, 36, 34));
            b.AddBox({s * 0.5f * kWidth, y, 0}, {0.3f, kStorey - 0.3f, kDepth}, palette::kBrick);
        }
    }
}

// Scaffolding over the street front, up to floor `to`.
void Scaffold(MeshBuilder& b, int to) {
    // The front is the local -z side; the block's heading turns it to the street together with the
    // mesh.
    const float z = -0.5f * kDepth - 1.2f, h = to * kStorey;
    for (int i = 0; i <= 6; ++i)
        b.AddBox({-0.5f * kWidth + i * kWidth / 6.0f, 0.5f * h, z}, {0.12f, h, 0.12f},
                 palette::kSteel);
    for (int f = 1; f <= to; ++f)
        b.AddBox({0, f * kStorey - 0.1f, z}, {kWidth + 0.4f, 0.12f, 1.2f}, palette::kWood);
    b.AddBox({0, 0.5f * h, z - 0.05f}, {kWidth, h, 0.04f}, palette::Rgb(70, 130, 84));  // netting
}

// Phases count from 1 here, and a number other than 1 or 2 gives the last one. The frame runs
// ahead of the walls in phase 2 (four floors against two), with scaffolding up to three.
MeshPtr Phase(int phase) {
    MeshBuilder b;
    b.AddBox({0, 0.3f, 0}, {kWidth + 0.8f, 0.6f, kDepth + 0.8f}, palette::kConcrete);
    switch (phase) {
        case 1:
            Frame(b, 0, 2);
            for (int i = 0; i < 5; ++i)  // reinforcing bars waiting for the next floor
                b.AddBox({-8.0f + 4.0f * i, 2 * kStorey + 0.6f, -0.5f * kDepth + 0.5f},
                         {0.06f, 1.2f, 0.06f}, palette::kDarkSteel);
            break;
        case 2:
            Frame(b, 0, 4);
            Walls(b, 0, 2);
            Scaffold(b, 3);
            break;
        default:
            Frame(b, 0, kFloors);
            Walls(b, 0, kFloors);
            Scaffold(b, kFloors);
            break;
    }
    return b.Build();
}

// Must follow the number of framed floors in Phase, since the collision box is made from it: 6, 12
// and 18 m. The bars sticking up in phase 1 are left out.
float PhaseHeight(int phase) {
    return (phase == 1 ? 2 : phase == 2 ? 4 : kFloors) * kStorey;
}

// Makes one state of a block or a crane and leaves it inactive. The box is given in the object's
// own frame, whose origin is on the ground, so callers raise its centre by half the height.
GameObject& Switchable(Scene& scene, GameObject& parent, const std::string& name,
                       const glm::vec3& pos, float heading, MeshPtr mesh, const MaterialPtr& m,
                       glm::vec3 solid, glm::vec3 solidCentre) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.transform().setPosition(pos);
    o.transform().setEulerAngles({0.0f, heading, 0.0f});
    o.AddComponent<MeshRenderer>(std::move(mesh), m);
    auto& box = o.AddComponent<BoxCollider>();
    box.setSize(solid);
    box.setCenter(solidCentre);
    o.SetActive(false);
    return o;
}

void Dressing(const WorldModel& world, ChunkedMeshes& meshes, Scene& scene, GameObject& solids) {
    // The site is found by its place in the pad table, so reordering that table moves the fence.
    const PadDesc& site = Pads()[2];
    auto material = VertexColourMaterial();
    const glm::vec2 lo = site.centre - site.halfSize + glm::vec2(6.0f);
    const glm::vec2 hi = site.centre + site.halfSize - glm::vec2(6.0f);
    // One height serves the whole site, which works because the terrain is level across a pad.
    const float y = world.terrain.Height(site.centre);
    // Fence posts and boards round the site, with a gap at the gate and the west road.
    auto fence = [&](glm::vec2 a, glm::vec2 b) {
        // The spacing is stretched to fit the side: 50 m gives 12 intervals of about 4.17 m and 13
        // posts. A side must be at least 4 m long, as the count is a divisor below.
        const float len = glm::distance(a, b);
        const int posts = static_cast<int>(len / 4.0f);
        for (int k = 0; k <= posts; ++k) {
            const glm::vec2 p = glm::mix(a, b, static_cast<float>(k) / posts);
            bool gap = false;
            for (const NodeDesc& n : Nodes())
                if ((n.name == "SiteGate" || n.name == "SiteR1W") && glm::distance(p, n.p) < 14.0f)
                    gap = true;
            if (gap || world.terrain.RoadDistance(p.x, p.y) < 6.0f) continue;
            MeshBuilder& m = meshes.At({p.x, y, p.y}, material);
            m.AddBox({p.x, y + 1.0f, p.y}, {0.15f, 2.0f, 0.15f}, palette::kWood);
            // Two metres along the side, to the middle of a board. Sides run parallel to an axis,
            // so one component is zero and the size below becomes 4.05 m by 0.05 m.
            const glm::vec2 d = (b - a) / len * 2.0f;
            m.AddBox({p.x + d.x, y + 1.1f, p.y + d.y},
                     {std::abs(d.x) * 2.0f + 0.05f, 1.6f, std::abs(d.y) * 2.0f + 0.05f},
                     palette::kWarningOrange);
        }
    };
    fence(lo, {hi.x, lo.y});
    fence({hi.x, lo.y}, hi);
    fence(hi, {lo.x, hi.y});
    fence({lo.x, hi.y}, lo);
    // The site office by the gate and stacks of pipes and bricks.
    const glm::vec2 office = Node("SiteGate").p + glm::vec2(-22.0f, 16.0f);
    MeshBuilder& m = meshes.At({office.x, y, office.y}, material);
    // Two cabins, one on the other, each 2.6 m high; the single solid box below covers both.
    for (int k = 0; k < 2; ++k) {
        m.AddBox({office.x, y + 1.3f + 2.6f * k, office.y + 0.0f}, {7.0f, 2.6f, 2.6f},
                 k ? palette::kPaintBlue : palette::kPaintWhite);
    }
    AddSolidBox(scene, solids, "SiteOffice", {office.x, y + 2.6f, office.y}, {7.0f, 5.2f, 2.6f});
    for (const BlockDesc& block : Blocks()) {
        const glm::vec2 p = block.plot + glm::vec2(-kWidth * 0.5f - 5.0f, 4.0f);
        MeshBuilder& s = meshes.At({p.x, y, p.y}, material);
        s.AddBox({p.x, y + 0.5f, p.y}, {2.2f, 1.0f, 2.2f}, palette::kBrick);
        s.AddBox({p.x, y + 1.25f, p.y}, {2.0f, 0.5f, 2.0f}, palette::kWood);
    }
}

}  // namespace

SiteObjects BuildSite(Scene& scene, const WorldModel& world, ChunkedMeshes& meshes) {
    SiteObjects out;
    GameObject& root = scene.CreateObject("BuildingSite");
    auto material = VertexColourMaterial();
    // Built once and shared: each call receives its own copy of the pointer, so the move inside
    // Switchable leaves this array intact.
    MeshPtr phases[kPhases] = {Phase(1), Phase(2), Phase(3)};
    const auto blocks = Blocks();
    for (int b = 0; b < kBlocks; ++b) {
        const BlockDesc& block = blocks[b];
        const std::string n = std::to_string(b + 1);
        const glm::vec3 base = world.terrain.Ground(block.plot);
        const float heading = 180.0f;  // the front faces its street
        for (int p = 0; p < kPhases; ++p) {
            const float h = PhaseHeight(p + 1);
            out.phases[b][p] =
                &Switchable(scene, root, "Faza" + std::to_string(p + 1) + "Bloc" + n, base, heading,
                            phases[p], material, {kWidth, h, kDepth}, {0, 0.5f * h, 0});
        }
        BuildingDesc d;
        d.width = kWidth;
        d.depth = kDepth;
        d.floors = kFloors;
        d.floorHeight = kStorey;
        d.wall = kFinishedWalls[b];
        d.roof = palette::kRoofGrey;
        out.finished[b] =
            &Switchable(scene, root, "Bloc" + n + "Gata", base, heading, MakeBuilding(d), material,
                        {kWidth, kFloors * kStorey, kDepth}, {0, 0.5f * kFloors * kStorey, 0});
        // Height and heading vary in a cycle of three so that neighbours differ: block 5 (b = 4)
        // gets 32 m and -75 degrees.
        CraneDesc c;
        c.height = 30.0f + 2.0f * (b % 3);
        c.jibLength = 20.0f;
        c.hookDrop = 12.0f;
        // The crane stands beside the block with its jib over the plot.
        out.cranes[b] =
            &Switchable(scene, root, "Crane" + n, base + glm::vec3(kWidth * 0.5f + 4.0f, 0, 6.0f),
                        -100.0f + 25.0f * (b % 3), MakeCrane(c), material, {2.0f, c.height, 2.0f},
                        {0, 0.5f * c.height, 0});
        const glm::vec3 drop = world.terrain.Ground(block.dropOff);
        // Block 1 yields only a position, the others an object each, so block 2 (b = 1) lands in
        // slot 0.
        if (b == 0)
            out.firstDropOff = drop;
        else {
            // The place for block 6 is spelled differently from the rest; a search by name has to
            // use exactly these strings.
            GameObject& place = scene.CreateObject(
                b + 1 == 6 ? "spwanBloc6Neterminat" : "spawnBloc" + n + "Neterminat", &root);
            place.transform().setPosition(drop);
            out.dropOffPlaces[b - 1] = &place;
        }
        out.viewPoints[b] = drop + glm::vec3(-18.0f, 9.0f, -26.0f);
    }
    Dressing(world, meshes, scene, root);
    return out;
}

}  // namespace gh::ow
