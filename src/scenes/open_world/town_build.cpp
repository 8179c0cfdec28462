/*
 * Builds the downtown blocks, the paved square and the warehouse with its yard. BuildTown() walks
 * the cells between the street lines and passes one Town to the helpers, so they share the scene,
 * the terrain, the mesh chunks and the parent of the colliders. Buildings are drawn into chunk
 * builders but collide through separate boxes, so a change of shape has to be made in both.
 * Variation comes from noise on fixed seeds, which depend on a block's place in the grid.
 */
#include "scenes/open_world/town_build.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/scene.h"
#include "game/content/palette.h"
#include "game/content/structures.h"
#include "game/vehicle/knockable.h"
#include "game/vehicle/see_through.h"
#include "scenes/open_world/geometry.h"
#include "scenes/open_world/map_noise.h"

namespace gh::ow {

namespace {

// Block bx lies between entries bx and bx + 1, so these four lines make three columns 80 m wide,
// and the three below make two rows of 85 m.
constexpr std::array<float, 4> kStreetX = {-250.0f, -170.0f, -90.0f, -10.0f};
constexpr std::array<float, 3> kStreetZ = {-180.0f, -95.0f, -10.0f};
constexpr float kSetBack = 8.5f;  // street half width, kerb and a step

// Describe() scales its noise by 5.99 to index these six colours; a change in their number needs a
// change there.
constexpr glm::vec4 kWalls[] = {palette::kPlaster,           palette::kBrick,
                                palette::Rgb(226, 206, 150), palette::Rgb(180, 196, 206),
                                palette::kConcrete,          palette::Rgb(214, 170, 140)};

// The references are borrowed, so a Town must not outlive the BuildTown() call that fills it.
struct Town {
    Scene& scene;
    const WorldModel& world;
    ChunkedMeshes& meshes;
    MaterialPtr material;
    GameObject& solids;
    int count = 0;

    // A building standing on the ground at `pos` (footprint centre), its front facing
    // `headingDeg`.
    void Building(const BuildingDesc& d, glm::vec2 pos, float headingDeg) {
        const glm::vec3 base = world.terrain.Ground(pos);
        MeshBuilder& b = meshes.At(base, material);
        // The builder is shared by whatever falls in the chunk, and Plaza() and Warehouse() add
        // world coordinates to such builders. The transform therefore has to go back to identity
        // after the append, or later pieces would be shifted and turned.
        b.setTransform(Placed(base, headingDeg));
        b.Append(*MakeBuilding(d));
        b.setTransform(glm::mat4(1.0f));
        // Counts the floors alone. The warehouse's 2 floors of 5 m give a 10 m box, centred 5 m up
        // so that it starts at the ground.
        const float h = d.floors * d.floorHeight;
        AddSolidBox(scene, solids, "Building" + std::to_string(count++),
                    base + glm::vec3(0, 0.5f * h, 0), {d.width, h, d.depth}, headingDeg);
    }

    BuildingDesc Describe(int seed, int minFloors, int maxFloors, float width, float depth) {
        BuildingDesc d;
        d.width = width;
        d.depth = depth;
        // The 0.99 lets the top count come up without passing it, for noise in 0..1: with 2 to 4
        // floors the factor is 2.99, so 0.5 gives 2 + 1 = 3 floors and 1.0 gives 4.
        d.floors =
            minFloors + static_cast<int>(HashNoise(seed, 7, 17) * (maxFloors - minFloors + 0.99f));
        d.wall = kWalls[static_cast<int>(HashNoise(seed, 3, 19) * 5.99f)];
        d.roof = HashNoise(seed, 5, 23) < 0.5f ? palette::kRoofRed : palette::kRoofGrey;
        // Blocks with a minimum of 3 floors never get a gable.
        d.gabled = d.floors <= 2 && HashNoise(seed, 9, 29) < 0.6f;
        return d;
    }

    // A block between streets: a row of fronts along the north and south streets, and
    // shorter rows along the east and west streets between them.
    void Block(int bx, int bz, int minFloors, int maxFloors) {
        const glm::vec2 lo(kStreetX[bx] + kSetBack, kStreetZ[bz] + kSetBack);
        const glm::vec2 hi(kStreetX[bx + 1] - kSetBack, kStreetZ[bz + 1] - kSetBack);
        const int seed = bx * 10 + bz;
        auto row = [&](float from, float to, auto place) {
            float s = from;
            // A lot is started only where more than 8 m is left, so the narrowest front is over
            // 6.8 m. In a 63 m row with noise 0.5, three lots of 19 m are placed and the last 6 m
            // stays open.
            for (int k = 0; s < to - 8.0f; ++k) {
                const float w = std::min(to - s, 14.0f + 10.0f * HashNoise(seed, k, 31));
                // The 1.2 m taken off the lot is the gap between neighbours. Multiplying by 50
                // leaves each block its own range of seeds for the offsets 0, 25, 11 and 37 used
                // below.
                place(s + 0.5f * w, w - 1.2f, seed * 50 + k);
                s += w;
            }
        };
        const float depth = 13.0f;
        row(lo.x, hi.x, [&](float x, float w, int k) {
            Building(Describe(k, minFloors, maxFloors, w, depth), {x, hi.y - 0.5f * depth}, 0.0f);
            Building(Describe(k + 25, minFloors, maxFloors, w, depth), {x, lo.y + 0.5f * depth},
                     180.0f);
        });
        // The inset is the depth of the corner buildings plus 2 m, which keeps the side rows from
        // running into them. Of the 68 m between the fronts, 38 m is left here.
        row(lo.y + depth + 2.0f, hi.y - depth - 2.0f, [&](float z, float w, int k) {
            Building(Describe(k + 11, minFloors, maxFloors, w, depth), {hi.x - 0.5f * depth, z},
                     90.0f);
            Building(Describe(k + 37, minFloors, maxFloors, w, depth), {lo.x + 0.5f * depth, z},
                     -90.0f);
        });
    }
};

// The downtown square: paving, a fountain, trees in planters and benches.
void Plaza(Town& t, int bx, int bz) {
    // The paving is set back 7.5 m, 1 m less than the building fronts, so it measures 65 by 70 m.
    const glm::vec2 lo(kStreetX[bx] + 7.5f, kStreetZ[bz] + 7.5f);
    const glm::vec2 hi(kStreetX[bx + 1] - 7.5f, kStreetZ[bz + 1] - 7.5f);
    const glm::vec2 mid = 0.5f * (lo + hi);
    // One height, taken at the middle, serves the whole square. The 4 cm lift keeps the paving
    // from fighting with the ground in the depth buffer.
    const float y = t.world.terrain.Height(mid) + 0.04f;
    MeshBuilder& b = t.meshes.At({mid.x, y, mid.y}, t.material);
    AddUpQuad(b, {lo.x, y, lo.y}, {hi.x, y, lo.y}, {hi.x, y, hi.y}, {lo.x, y, hi.y},
              palette::Rgb(206, 196, 178));
    const glm::vec3 c(mid.x, y, mid.y);
    b.AddCylinder(c + glm::vec3(0, 0.4f, 0), 7.0f, 0.8f, 20, palette::kConcrete, palette::kWater);
    b.AddCylinder(c + glm::vec3(0, 1.6f, 0), 1.0f, 2.4f, 10, palette::kConcrete,
                  palette::kConcrete);
    b.AddCylinder(c + glm::vec3(0, 2.9f, 0), 2.4f, 0.3f, 14, palette::kConcrete, palette::kWater);
    AddSolidBox(t.scene, t.solids, "Fountain", c + glm::vec3(0, 1.0f, 0), {12.0f, 2.0f, 12.0f});
    // The planted trees and the benches are knocked over by a truck, so they make a batch
    // of their own rather than one with the buildings round the square.
    const MaterialPtr loose = VertexColourMaterial();
    for (int k = 0; k < 8; ++k) {
        // An eighth of a turn in radians, so the eight trees close the ring.
        const float a = k * 0.785398f;
        const glm::vec3 p = c + glm::vec3(std::cos(a) * 22.0f, 0.0f, std::sin(a) * 22.0f);
        GameObject& tree = AddLoosePiece(
            t.scene, t.meshes, t.solids, "PlazaTree", p + glm::vec3(0, 1.5f, 0), {2.4f, 3.0f, 2.4f},
            loose, [p](MeshBuilder& m) {
                m.AddBox(p + glm::vec3(0, 0.35f, 0), {2.4f, 0.7f, 2.4f}, palette::kBrick);
                m.AddCylinder(p + glm::vec3(0, 1.8f, 0), 0.22f, 2.4f, 6, palette::kTrunk,
                              palette::kTrunk);
                m.AddSphere(p + glm::vec3(0, 4.2f, 0), 2.2f, 4, 7, palette::kLeaf);
            });
        tree.AddComponent<Knockable>().mass = 500.0f;
        tree.AddComponent<SeeThrough>();
        // The crown is given relative to the piece's centre, which is 1.5 m up: 4.2 - 1.5 = 2.7.
        // Move it together with the sphere above.
        SeeThrough::AddCrown(tree, {0.0f, 2.7f, 0.0f}, 2.2f);
        // Turned by about half a step, so each bench stands between two trees on a smaller ring.
        const glm::vec3 at =
            c + glm::vec3(std::cos(a + 0.39f) * 15.0f, 0.0f, std::sin(a + 0.39f) * 15.0f);
        GameObject& bench = AddLoosePiece(
            t.scene, t.meshes, t.solids, "Bench", at + glm::vec3(0, 0.45f, 0), {1.8f, 0.9f, 0.6f},
            loose, [at](MeshBuilder& m) {
                m.AddBox(at + glm::vec3(0, 0.45f, 0), {1.8f, 0.15f, 0.6f}, palette::kWood);
            });
        bench.AddComponent<Knockable>().mass = 60.0f;
    }
}

void Warehouse(Town& t) {
    const glm::vec2 door = Node(PlaceNames::kWarehouse).p;
    // With a depth of 20 m, the front wall stands 22 m from the node and faces it.
    const glm::vec2 pos = door + glm::vec2(0.0f, 32.0f);
    BuildingDesc d;
    d.width = 46.0f;
    d.depth = 20.0f;
    d.floors = 2;
    d.floorHeight = 5.0f;
    d.wall = palette::Rgb(120, 140, 160);
    d.window = palette::Rgb(70, 96, 120);
    d.roof = palette::kRoofGrey;
    d.gabled = true;
    d.door = false;
    t.Building(d, pos, 180.0f);
    // The same base as Building() used. The pieces below are plain world offsets towards -z, so
    // they fit the 180 degree heading only and do not follow if it changes.
    const glm::vec3 base = t.world.terrain.Ground(pos);
    MeshBuilder& b = t.meshes.At(base, t.material);
    // Loading doors and a dock facing the yard, and a sign with a crate on it.
    for (int k = -1; k <= 1; ++k)
        b.AddBox(base + glm::vec3(k * 13.0f, 2.6f, -10.1f), {7.0f, 5.2f, 0.3f},
                 palette::Rgb(220, 170, 40));
    b.AddBox(base + glm::vec3(0, 0.6f, -11.5f), {44.0f, 1.2f, 3.0f}, palette::kConcrete);
    b.AddBox(base + glm::vec3(0, 12.8f, -10.4f), {14.0f, 3.2f, 0.4f}, palette::kMarkerGreen);
    b.AddBox(base + glm::vec3(0, 12.8f, -10.7f), {2.4f, 2.4f, 0.3f}, palette::kCardboard);
    AddSolidBox(t.scene, t.solids, "Dock", base + glm::vec3(0, 0.6f, -11.5f), {44.0f, 1.2f, 3.0f});
    // Stacks of pallets along the sides of the yard.
    for (int side : {-1, 1})
        for (int k = 0; k < 4; ++k) {
            const glm::vec2 p = door + glm::vec2(side * 27.0f, -20.0f + k * 9.0f);
            const glm::vec3 g = t.world.terrain.Ground(p);
            const int layers = 1 + static_cast<int>(HashNoise(k, side, 61) * 2.99f);
            // Layers are 1.25 m apart and 1.2 m thick, which leaves a thin gap. Two layers get a
            // collider 2.5 m high, centred at 1.25 m.
            for (int l = 0; l < layers; ++l)
                b.AddBox(g + glm::vec3(0, 0.6f + 1.25f * l, 0), {3.0f, 1.2f, 3.0f},
                         l % 2 ? palette::kCardboard : palette::kWood);
            AddSolidBox(t.scene, t.solids, "Pallets", g + glm::vec3(0, 0.625f * layers, 0),
                        {3.0f, 1.25f * layers, 3.0f});
        }
}

}  // namespace

void BuildTown(Scene& scene, const WorldModel& world, ChunkedMeshes& meshes) {
    GameObject& solids = scene.CreateObject("TownSolids");
    Town t{scene, world, meshes, VertexColourMaterial(), solids};
    // The limits are one less than the street lines in each direction, as Block() and Plaza() read
    // entries bx + 1 and bz + 1.
    for (int bx = 0; bx < 3; ++bx)
        for (int bz = 0; bz < 2; ++bz) {
            if (bx == 1 && bz == 1) {
                Plaza(t, bx, bz);
                continue;
            }
            // Taller buildings round the square.
            const bool central = bx == 1 || bz == 1;
            t.Block(bx, bz, central ? 3 : 2, central ? 6 : 4);
        }
    Warehouse(t);
}

}  // namespace gh::ow
