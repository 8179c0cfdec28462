#include "scenes/open_world/ground_build.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/cell_noise.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/heightfield_collider.h"
#include "engine/render/ground_detail.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/meshes/terrain.h"
#include "game/content/palette.h"
#include "engine/render/render_settings.h"
#include "scenes/kit/water_look.h"
#include "scenes/open_world/geometry.h"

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

// The ground's own look, for the terrain mesh and for the verges of what lies on it.
TerrainDesc GroundDesc(const WorldModel& world) {
    const TerrainGrid& grid = world.terrain;
    TerrainDesc desc;
    desc.cellsX = desc.cellsZ = grid.cellsPerSide();
    desc.cellSize = kCellSize;
    desc.origin = {grid.origin().x, 0.0f, grid.origin().y};
    desc.heights = grid.heights();
    desc.road = [&grid](float x, float z) { return grid.RoadMask(x, z); };
    desc.roadColor = palette::Shade(palette::kDirt, -0.08f);
    desc.sandBelow = kWaterLevel + 1.2f;
    desc.rockSlope = 0.8f;
    desc.dryAbove = 26.0f;  // the rim's high ground
    return desc;
}

// True on the flat pads of the yards, the town and the site, where a road's verge would
// lie over paving or gravel instead of grass.
bool OnPad(glm::vec2 p) {
    for (const PadDesc& pad : Pads())
        if (std::abs(p.x - pad.centre.x) < pad.halfSize.x && std::abs(p.y - pad.centre.y) < pad.halfSize.y)
            return true;
    for (const NodeDesc& node : Nodes())
        if (node.kind == NodeKind::Place && glm::distance(p, node.p) < 19.0f) return true;
    return false;
}

constexpr float kTrackWidth = 0.55f;  // each of an unsealed road's two darker wheel tracks

enum class Band { Plain, Verge, Edge, Track, Crown };
struct BandPoint {
    float across;  ///< metres from the centreline
    Band band;
};

// Points across a road. Unsealed roads run from the ground's own colour at their verges
// through a worn, dusty edge to two darker wheel tracks either side of a paler crown.
std::vector<BandPoint> Across(const RoadNetwork::Road& road) {
    const float half = road.halfWidth();
    if (road.kind == RoadKind::Street)
        return {{-half, Band::Plain},
                {-0.5f * half, Band::Plain},
                {0.0f, Band::Plain},
                {0.5f * half, Band::Plain},
                {half, Band::Plain}};
    constexpr float kVerge = 1.4f;
    constexpr float kTrack = kTrackWidth + 0.8f;
    return {{-half - kVerge, Band::Verge}, {-half + 0.3f, Band::Edge}, {-kTrack, Band::Track},
            {-0.8f, Band::Track},          {0.0f, Band::Crown},        {0.8f, Band::Track},
            {kTrack, Band::Track},         {half - 0.3f, Band::Edge},  {half + kVerge, Band::Verge}};
}

// What a road keeps far away: its verges and edges (the first and last points at least).
// Unsealed roads lose their wheel tracks and crown, streets the points that follow the
// ground across them.
std::vector<int> FarColumns(const std::vector<BandPoint>& across) {
    std::vector<int> out;
    for (size_t k = 0; k < across.size(); ++k)
        if (k == 0 || k + 1 == across.size() || across[k].band == Band::Verge ||
            across[k].band == Band::Edge)
            out.push_back(static_cast<int>(k));
    return out;
}

// One road as a strip laid on the ground, following the ruts; streets get a dashed centre
// line and kerbs.
void AddRoadStrip(const WorldModel& world, const TerrainDesc& ground, const RoadNetwork::Road& road,
                  ChunkedMeshes& out, const MaterialPtr& material) {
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
    const std::vector<BandPoint> across = Across(road);
    auto colourAt = [&](size_t i, size_t k) {
        // Slow changes of tone along the road, not a shade per segment.
        const float shade =
            0.1f * (SmoothCellNoise(road.along[i] / 14.0f, float(road.a * 31 + road.b), 4) - 0.5f);
        const glm::vec4 base = RoadColour(road.kind, shade);
        switch (across[k].band) {
            case Band::Verge: {
                const glm::vec3 p = at(i, across[k].across, 0.0f);
                if (OnPad({p.x, p.z})) return palette::Shade(base, 0.1f);
                return GroundColour(ground, p, world.terrain.Normal(p.x, p.z),
                                    world.terrain.RoadMask(p.x, p.z));
            }
            case Band::Edge:
                return palette::Shade(base, 0.1f);
            case Band::Track:
                return palette::Shade(base, -0.15f);
            case Band::Crown:
                return palette::Shade(base, 0.05f);
            case Band::Plain:
                break;
        }
        return base;
    };
    const std::vector<int> farColumns = FarColumns(across);
    // The verges come down to the ground itself, from under the road's lift.
    auto lift = [&](size_t k) { return across[k].band == Band::Verge ? -kRoadLift : 0.0f; };
    // Lines and kerbs stop short of the junctions they would cross.
    auto marked = [&](size_t i) {
        if (road.kind != RoadKind::Street) return false;
        const bool nearA =
            Nodes()[road.a].kind == NodeKind::Junction && road.along[i] < half + 3.0f;
        const bool nearB = Nodes()[road.b].kind == NodeKind::Junction &&
                           road.along[i + 1] > road.length() - half - 3.0f;
        return !nearA && !nearB;
    };
    // One sheet for each run of segments that falls in one chunk, so the points the cells
    // share are shared vertices.
    for (size_t i = 0; i + 1 < m;) {
        MeshBuilder& b = out.At(at(i, 0.0f, 0.0f), material);
        size_t end = i + 1;  // the run's last row
        while (end + 1 < m && &out.At(at(end, 0.0f, 0.0f), material) == &b) ++end;
        std::vector<glm::vec3> points;
        std::vector<glm::vec4> colours;
        for (size_t r = i; r <= end; ++r)
            for (size_t k = 0; k < across.size(); ++k) {
                points.push_back(at(r, across[k].across, lift(k)));
                colours.push_back(colourAt(r, k));
            }
        b.AddSheet(points, colours, static_cast<int>(across.size()), farColumns,
                   road.kind == RoadKind::Street ? 0.0f : kTrackWidth);
        // The kerbs, as sheets over the runs of marked segments.
        for (size_t r = i; r < end;) {
            if (!marked(r)) {
                ++r;
                continue;
            }
            size_t last = r + 1;
            while (last < end && marked(last)) ++last;
            for (float s : {-1.0f, 1.0f}) {
                std::vector<glm::vec3> kerb;
                for (size_t q = r; q <= last; ++q) {
                    kerb.push_back(at(q, s * half, 0.012f));
                    kerb.push_back(at(q, s * (half + 2.2f), 0.012f));
                }
                b.AddSheet(kerb, std::vector<glm::vec4>(kerb.size(), palette::kConcrete), 2);
            }
            r = last;
        }
        for (size_t r = i; r < end; ++r)
            if (marked(r) && r % 3 == 0)
                AddUpQuad(b, at(r, -0.12f, 0.015f), at(r, 0.12f, 0.015f), at(r + 1, 0.12f, 0.015f),
                          at(r + 1, -0.12f, 0.015f), palette::kRoadLine);
        i = end;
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
    auto& ground = terrain.AddComponent<HeightfieldCollider>();
    ground.setHeights(grid.samplesPerSide(), grid.samplesPerSide(), grid.heights(),
                      {kCellSize, kCellSize});
    ground.setStationary(true);

    const TerrainDesc desc = GroundDesc(world);
    GameObject& meshes = scene.CreateObject("TerrainMesh");
    auto material = VertexColourMaterial();
    int i = 0;
    for (MeshPtr& chunk : MakeTerrainChunks(desc, 24)) {
        GameObject& o = scene.CreateObject("Chunk" + std::to_string(i++), &meshes);
        o.AddComponent<MeshRenderer>(std::move(chunk), material).castShadows = false;
    }

    // Tufts and stones round the camera on the grass, off the roads, yards and shores.
    GameObject& detail = scene.CreateObject("GroundDetail");
    detail.AddComponent<MeshRenderer>(nullptr, VertexColourMaterial());
    auto heights = std::make_shared<TerrainGrid>(grid);
    detail.AddComponent<GroundDetail>().ground = [heights](float x, float z) -> std::optional<float> {
        if (heights->RoadMask(x, z) > 0.05f || OnPad({x, z})) return std::nullopt;
        const float y = heights->Height(x, z);
        if (y < kWaterLevel + 1.5f || heights->Normal(x, z).y < 0.85f) return std::nullopt;
        return y;
    };

    // The lake: a see-through surface, and a thin slab only cargo feels (see groups).
    GameObject& water = scene.CreateObject("Water");
    water.tag = "Water";
    const glm::vec2 span = 2.0f * kLake.radii + glm::vec2(60.0f);
    water.transform().localPosition = {kLake.centre.x, kWaterLevel, kLake.centre.y};
    water.AddComponent<MeshRenderer>(MakePlane(span.x, span.y, glm::vec4(1.0f)),
                                     WaterMaterial(RenderSettings().skyHorizon, span))
        .castShadows = false;
    DriftWater(water);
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
    const TerrainDesc ground = GroundDesc(world);
    for (const RoadNetwork::Road& road : world.roads.roads())
        AddRoadStrip(world, ground, road, out, material);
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

std::function<bool(const glm::vec3&)> DustyGround(const WorldModel& world) {
    const TerrainGrid& grid = world.terrain;
    const int n = grid.samplesPerSide();
    const glm::vec2 origin = grid.origin();
    auto map = std::make_shared<std::vector<bool>>(static_cast<size_t>(n) * n);
    const PadDesc& town = Pads()[0];
    for (int iz = 0; iz < n; ++iz)
        for (int ix = 0; ix < n; ++ix) {
            const glm::vec2 p = origin + glm::vec2(ix, iz) * kCellSize;
            const bool inTown = std::abs(p.x - town.centre.x) < town.halfSize.x &&
                                std::abs(p.y - town.centre.y) < town.halfSize.y;
            (*map)[static_cast<size_t>(iz) * n + ix] =
                !inTown && (grid.RoadMask(p.x, p.y) > 0.5f || OnPad(p));
        }
    return [map, n, origin](const glm::vec3& p) {
        const int ix = static_cast<int>(std::lround((p.x - origin.x) / kCellSize));
        const int iz = static_cast<int>(std::lround((p.z - origin.y) / kCellSize));
        if (ix < 0 || iz < 0 || ix >= n || iz >= n) return false;
        return static_cast<bool>((*map)[static_cast<size_t>(iz) * n + ix]);
    };
}

}  // namespace gh::ow
