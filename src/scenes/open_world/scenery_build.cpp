#include <cmath>

#include "engine/core/scene.h"
#include "game/content/palette.h"
#include "game/vehicle/knockable.h"
#include "game/vehicle/see_through.h"
#include "scenes/open_world/geometry.h"
#include "scenes/open_world/map_noise.h"
#include "scenes/open_world/town_build.h"

namespace gh::ow {

namespace {

constexpr float kTreeCell = 15.0f;  // one tree at most per cell of this size

// Pads and yards are kept clear; so are the roads and their verges.
bool Clear(const WorldModel& world, glm::vec2 p) {
    if (world.terrain.RoadDistance(p.x, p.y) < 11.0f) return false;
    for (const PadDesc& pad : Pads()) {
        const glm::vec2 d = glm::abs(p - pad.centre) - pad.halfSize;
        if (d.x < 6.0f && d.y < 6.0f) return false;
    }
    for (const NodeDesc& node : Nodes())
        if (node.kind != NodeKind::Junction && glm::distance(p, node.p) < 40.0f) return false;
    if (TerrainGrid::InLake(p.x, p.y, 12.0f)) return false;
    return world.terrain.Normal(p.x, p.y).y > 0.85f;
}

void AddTree(MeshBuilder& b, const glm::vec3& base, float height, float hue, bool pine) {
    const glm::vec4 leaf =
        palette::Shade(pine ? palette::Rgb(52, 104, 58) : palette::kLeaf, 0.18f * (hue - 0.5f));
    b.AddCylinder(base + glm::vec3(0, 0.2f * height, 0), 0.09f * height + 0.1f, 0.4f * height, 5,
                  palette::kTrunk, palette::kTrunk);
    if (pine) {
        b.AddCone(base + glm::vec3(0, 0.22f * height, 0), 0.3f * height, 0.55f * height, 7, leaf);
        b.AddCone(base + glm::vec3(0, 0.5f * height, 0), 0.22f * height, 0.5f * height, 7,
                  palette::Shade(leaf, 0.08f));
    } else {
        b.AddSphere(base + glm::vec3(0, 0.62f * height, 0), 0.3f * height, 3, 6, leaf);
    }
}

}  // namespace

void BuildScenery(Scene& scene, const WorldModel& world, ChunkedMeshes& meshes) {
    GameObject& solids = scene.CreateObject("TreeSolids");
    auto material = VertexColourMaterial();
    const int cells = static_cast<int>(2.0f * kHalfSize / kTreeCell);
    for (int iz = 0; iz < cells; ++iz)
        for (int ix = 0; ix < cells; ++ix) {
            // Woods come in patches: more trees where the noise is high, a few elsewhere.
            const glm::vec2 p(-kHalfSize + (ix + HashNoise(ix, iz, 71)) * kTreeCell,
                              -kHalfSize + (iz + HashNoise(ix, iz, 73)) * kTreeCell);
            const float wood = ValueNoise(p.x / 160.0f, p.y / 160.0f, 77);
            if (HashNoise(ix, iz, 79) > 0.18f + 0.9f * wood) continue;
            if (!Clear(world, p)) continue;
            const float height = 6.0f + 6.0f * HashNoise(ix, iz, 83);
            const bool pine = world.terrain.Height(p) > 32.0f || HashNoise(ix, iz, 89) < 0.35f;
            const glm::vec3 base = world.terrain.Ground(p, -0.2f);
            const float hue = HashNoise(ix, iz, 97);
            // Drawn with the woods' shared mesh until a truck knocks it over or it fades out
            // of the camera's way; then on its own.
            GameObject& tree = AddLoosePiece(
                scene, meshes, solids, "Tree", base + glm::vec3(0, 2.0f, 0), {0.7f, 4.0f, 0.7f},
                material, [=](MeshBuilder& b) { AddTree(b, base, height, hue, pine); });
            tree.AddComponent<Knockable>().mass = 40.0f * height;
            tree.AddComponent<SeeThrough>();
            // The crown for the camera's sight line: a pine's two cones, or the round crown
            // (in the frame of the trunk's box, 2 m up).
            if (pine) {
                SeeThrough::AddCrown(tree, {0.0f, 0.4f * height - 2.0f, 0.0f}, 0.3f * height);
                SeeThrough::AddCrown(tree, {0.0f, 0.72f * height - 2.0f, 0.0f}, 0.22f * height);
            } else {
                SeeThrough::AddCrown(tree, {0.0f, 0.62f * height - 2.0f, 0.0f}, 0.3f * height);
            }
        }
    // Boulders by the roadsides.
    for (int k = 0; k < 140; ++k) {
        const glm::vec2 p(-640.0f + 1280.0f * HashNoise(k, 1, 101),
                          -640.0f + 1280.0f * HashNoise(k, 2, 103));
        if (!Clear(world, p)) continue;
        const float r = 0.8f + 1.6f * HashNoise(k, 3, 107);
        const glm::vec3 base = world.terrain.Ground(p, 0.2f * r);
        meshes.At(base, material)
            .AddSphere(base, r, 3, 5, palette::Shade(palette::kRock, 0.1f * HashNoise(k, 4, 109)));
        AddSolidBox(scene, solids, "Rock", base, glm::vec3(1.4f * r));
    }
}

}  // namespace gh::ow
