#include "scenes/open_world/ground_build.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/heightfield_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/meshes/terrain.h"
#include "engine/render/palette.h"
#include "scenes/open_world/geometry.h"
#include "scenes/open_world/map_noise.h"

namespace gh::ow {

namespace {

constexpr float kRoadLift = 0.03f;  // the road surface drawn just over the ground it runs on

glm::vec4 RoadColour(RoadKind kind, float shade) {
    switch (kind) {
        case RoadKind::Street:
            return palette::Shade(palette::kAsphalt, shade * 0.5f);
        case RoadKind::Dirt:
            return palette::Shade(palette::kDirt, shade);
        case RoadKind::Gravel:
            return palette::Shade(palette::kGravel, shade);
    }
    return palette::kDirt;
}

// One road as a strip laid on the ground: five points across so it follows the ruts, worn
// wheel tracks on unsealed roads, a dashed centre line and kerbs on streets.
void AddRoadStrip(const WorldModel& world, const RoadNetwork::Road& road, ChunkedMeshes& out,
                  const MaterialPtr& material) {
    const float half = road.halfWidth();
    const auto& pts = road.points;
    const size_t m = pts.size();
    auto side = [&](size_t i) {
        const glm::vec2 d = glm::normalize(pts[std::min(i + 1, m - 1)] - pts[i == 0 ? 0 : i - 1]);
        return glm::vec2(d.y, -d.x);
    };
    auto at = [&](size_t i, float across, float lift) {
        const glm::vec2 p = pts[i] + side(i) * across;
        return world.terrain.Ground(p, kRoadLift + lift);
    };
    const float across[5] = {-half, -0.5f * half, 0.0f, 0.5f * half, half};
    for (size_t i = 0; i + 1 < m; ++i) {
        const glm::vec3 mid = at(i, 0.0f, 0.0f);
        MeshBuilder& b = out.At(mid, material);
        const float shade =
            0.08f * (HashNoise(static_cast<int>(i), road.a * 131 + road.b, 3) - 0.5f);
        const glm::vec4 colour = RoadColour(road.kind, shade);
        for (int k = 0; k < 4; ++k)
            AddUpQuad(b, at(i, across[k], 0.0f), at(i, across[k + 1], 0.0f),
                      at(i + 1, across[k + 1], 0.0f), at(i + 1, across[k], 0.0f), colour);
        // Lines and kerbs stop short of the junctions they would cross.
        const bool nearA =
            Nodes()[road.a].kind == NodeKind::Junction && road.along[i] < half + 3.0f;
        const bool nearB = Nodes()[road.b].kind == NodeKind::Junction &&
                           road.along[i + 1] > road.length() - half - 3.0f;
        if (road.kind == RoadKind::Street && !nearA && !nearB) {
            if (i % 3 == 0)
                AddUpQuad(b, at(i, -0.12f, 0.015f), at(i, 0.12f, 0.015f), at(i + 1, 0.12f, 0.015f),
                          at(i + 1, -0.12f, 0.015f), palette::kRoadLine);
            for (float s : {-1.0f, 1.0f})
                AddUpQuad(b, at(i, s * half, 0.012f), at(i, s * (half + 2.2f), 0.012f),
                          at(i + 1, s * (half + 2.2f), 0.012f), at(i + 1, s * half, 0.012f),
                          palette::kConcrete);
        } else if (road.kind != RoadKind::Street) {
            const glm::vec4 track = palette::Shade(colour, -0.14f);
            for (float s : {-1.0f, 1.0f})
                AddUpQuad(b, at(i, s * 0.8f, 0.01f), at(i, s * 1.35f, 0.01f),
                          at(i + 1, s * 1.35f, 0.01f), at(i + 1, s * 0.8f, 0.01f), track);
        }
    }
}

// A yard's gravel: a disc laid on the (flat) pad, in rings so it follows the ground.
void AddYard(const WorldModel& world, glm::vec2 centre, float radius, ChunkedMeshes& out,
             const MaterialPtr& material) {
    const int sides = 28;
    const float rings[] = {0.0f, 0.5f * radius, radius};
    const glm::vec4 colour = palette::Shade(palette::kGravel, -0.04f);
    MeshBuilder& b = out.At(world.terrain.Ground(centre), material);
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < sides; ++i) {
            auto at = [&](int ring, int k) {
                const float a = 6.2831853f * k / sides;
                const glm::vec2 p = centre + rings[ring] * glm::vec2(std::cos(a), std::sin(a));
                return world.terrain.Ground(p, kRoadLift + 0.005f);
            };
            AddUpQuad(b, at(r, i), at(r + 1, i), at(r + 1, i + 1), at(r, i + 1),
                      r == 1 && i % 2 ? palette::Shade(colour, -0.05f) : colour);
        }
}

// A rectangle of paving or gravel over a flat pad.
void AddApron(const WorldModel& world, glm::vec2 lo, glm::vec2 hi, const glm::vec4& colour,
              ChunkedMeshes& out, const MaterialPtr& material) {
    const float step = 8.0f;
    for (float z = lo.y; z < hi.y - 1e-3f; z += step)
        for (float x = lo.x; x < hi.x - 1e-3f; x += step) {
            const float x1 = std::min(x + step, hi.x), z1 = std::min(z + step, hi.y);
            auto at = [&](float px, float pz) {
                return world.terrain.Ground({px, pz}, kRoadLift - 0.01f);
            };
            AddUpQuad(out.At(at(x, z), material), at(x, z), at(x1, z), at(x1, z1), at(x, z1),
                      colour);
        }
}

}  // namespace

GameObject& BuildGround(Scene& scene, const WorldModel& world) {
    const TerrainGrid& grid = world.terrain;
    GameObject& terrain = scene.CreateObject("Terrain");
    terrain.tag = "Terrain";
    terrain.transform().localPosition = {grid.origin().x, 0.0f, grid.origin().y};
    terrain.AddComponent<HeightfieldCollider>().setHeights(
        grid.samplesPerSide(), grid.samplesPerSide(), grid.heights(), {kCellSize, kCellSize});

    TerrainDesc desc;
    desc.cellsX = desc.cellsZ = grid.cellsPerSide();
    desc.cellSize = kCellSize;
    desc.origin = {grid.origin().x, 0.0f, grid.origin().y};
    desc.heights = grid.heights();
    desc.road = [&grid](float x, float z) { return grid.RoadMask(x, z); };
    desc.roadColor = palette::Shade(palette::kDirt, -0.08f);
    desc.sandBelow = kWaterLevel + 1.2f;
    desc.rockSlope = 0.8f;
    GameObject& meshes = scene.CreateObject("TerrainMesh");
    auto material = VertexColourMaterial();
    int i = 0;
    for (MeshPtr& chunk : MakeTerrainChunks(desc, 24)) {
        GameObject& o = scene.CreateObject("Chunk" + std::to_string(i++), &meshes);
        o.AddComponent<MeshRenderer>(std::move(chunk), material).castShadows = false;
    }

    // The lake: a see-through surface, and a thin slab only cargo feels (see groups).
    GameObject& water = scene.CreateObject("Water");
    water.tag = "Water";
    const glm::vec2 span = 2.0f * kLake.radii + glm::vec2(60.0f);
    water.transform().localPosition = {kLake.centre.x, kWaterLevel, kLake.centre.y};
    auto waterLook = MakeMaterial(palette::WithAlpha(palette::kWater, 0.82f));
    waterLook->transparent = true;
    waterLook->receiveShadows = false;
    water.AddComponent<MeshRenderer>(MakePlane(span.x, span.y, glm::vec4(1.0f)), waterLook)
        .castShadows = false;
    auto& slab = water.AddComponent<BoxCollider>();
    slab.setSize({span.x, 0.4f, span.y});
    slab.setCenter({0.0f, -0.2f, 0.0f});
    slab.setCollisionFilter(groups::kWater, groups::kCargo);

    // Walls at the rim keep trucks on the map.
    GameObject& bounds = scene.CreateObject("Bounds");
    const float edge = kHalfSize - 6.0f;
    for (int s = 0; s < 4; ++s) {
        const bool alongX = s < 2;
        const float sign = (s % 2 == 0) ? 1.0f : -1.0f;
        const glm::vec3 centre =
            alongX ? glm::vec3(0, 60, sign * edge) : glm::vec3(sign * edge, 60, 0);
        const glm::vec3 size =
            alongX ? glm::vec3(2 * kHalfSize, 200, 4) : glm::vec3(4, 200, 2 * kHalfSize);
        AddSolidBox(scene, bounds, "Wall" + std::to_string(s), centre, size);
    }
    return terrain;
}

void BuildRoadSurfaces(Scene& scene, const WorldModel& world) {
    ChunkedMeshes out;
    auto material = VertexColourMaterial();
    for (const RoadNetwork::Road& road : world.roads.roads())
        AddRoadStrip(world, road, out, material);
    for (const NodeDesc& node : Nodes())
        if (node.kind == NodeKind::Place && node.name != PlaceNames::kWarehouse)
            AddYard(world, node.p, 18.0f, out, material);
    // The warehouse yard and the building plots are gravel.
    const PadDesc& yard = Pads()[1];
    AddApron(world, yard.centre - yard.halfSize + glm::vec2(4.0f),
             yard.centre + yard.halfSize - glm::vec2(4.0f), palette::Shade(palette::kGravel, 0.04f),
             out, material);
    for (const BlockDesc& block : Blocks())
        AddApron(world, block.plot - glm::vec2(15.0f, 11.0f), block.plot + glm::vec2(15.0f, 11.0f),
                 palette::Shade(palette::kDirt, 0.05f), out, material);
    out.Emit(scene, "Roads", false);
}

}  // namespace gh::ow
