#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/render/gl/gpu_geometry.h"
#include "engine/render/gl/instance_batches.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/material.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/meshes/terrain.h"
#include "support/mesh_checks.h"

namespace gh {
namespace {


TEST(GpuGeometry, FlatMeshesWeldAndKeepEveryFace) {
    struct Case {
        std::string name;
        std::function<MeshPtr()> make;
        bool keepUvs;
        float maxVertsPerTriangle;  // unwelded: 3
    } cases[] = {
        {"box",
         [] {
             return MakeBox({1, 2, 3});
         },
         false, 0.75f},
        {"textured box", [] { return MakeBox(); }, true, 1.34f},  // a face's UVs are its own
        {"cylinder", [] { return MakeCylinder(0.5f, 1.0f, 10); }, false, 0.7f},
        {"sphere", [] { return MakeSphere(); }, false, 1.1f},
        {"plane", [] { return MakePlane(4, 4, glm::vec4(1.0f), 3.0f); }, true, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshPtr m = c.make();
        GpuGeometry g = PackForGpu(*m, c.keepUvs);
        EXPECT_TRUE(g.flat);
        ExpectSameTriangles(*m, g, c.keepUvs);
        EXPECT_LE(g.vertices.size(), m->triangleCount() * c.maxVertsPerTriangle);
    }
}

TEST(GpuGeometry, SmoothOrDynamicMeshesArePackedAsTheyAre) {
    MeshPtr fade = MakePlane(2, 2);
    fade->colors[1].a = 0.0f;  // a corner of its own: colour varies across the triangle
    MeshPtr trail = MakeBox();
    trail->dynamic = true;  // rewritten every frame: not worth welding
    // Terrain shares a vertex per sample between its cells, shaded smoothly.
    TerrainDesc hills;
    hills.cellsX = hills.cellsZ = 12;
    hills.height = [](float x, float z) { return std::sin(x * 0.2f) * 3.0f + z * 0.1f; };
    hills.road = [](float x, float) { return x > 20 && x < 28 ? 1.0f : 0.0f; };
    MeshPtr terrain = MakeTerrain(hills);
    EXPECT_LT(terrain->vertexCount(), terrain->triangleCount());
    for (const MeshPtr& m : {fade, trail, terrain}) {
        GpuGeometry g = PackForGpu(*m, true);
        EXPECT_FALSE(g.flat);
        ASSERT_EQ(g.vertices.size(), m->positions.size());
        EXPECT_EQ(g.indices, m->indices);
        EXPECT_EQ(g.vertices[1].color[3], m->colors[1].a == 0.0f ? 0 : 255);
    }
}

// Blocks let a large mesh leave out what is out of view: together they must hold every
// triangle once, in order, each inside its block's bounds.
TEST(GpuGeometry, IndexBlocksHoldEveryTriangleOnceInsideTheirBounds) {
    const int run = kBlockTriangles;
    const struct {
        int triangles;
        size_t blocks;
    } cases[] = {{0, 0}, {2 * run - 1, 0}, {2 * run, 2}, {2 * run + 1, 3}, {5 * run + 7, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.triangles);
        std::vector<GpuVertex> vertices;
        std::vector<uint32_t> indices;
        for (int t = 0; t < c.triangles; ++t) {
            // A strip wandering off in x and up and down in y, so each block's bounds differ.
            for (int k = 0; k < 3; ++k) {
                indices.push_back(static_cast<uint32_t>(vertices.size()));
                vertices.push_back({{t * 0.5f + k, std::sin(t * 0.1f) * 5.0f, k * 0.3f}, {}, {}, {}});
            }
        }
        const std::vector<IndexBlock> blocks = IndexBlocks(indices, vertices);
        ASSERT_EQ(blocks.size(), c.blocks);
        GLsizei next = 0;
        for (const IndexBlock& b : blocks) {
            EXPECT_EQ(b.first, next);
            EXPECT_EQ(b.count % 3, 0);
            for (GLsizei i = b.first; i < b.first + b.count; ++i) {
                const float* p = vertices[indices[i]].pos;
                EXPECT_TRUE(p[0] >= b.bounds.min.x && p[0] <= b.bounds.max.x &&
                            p[1] >= b.bounds.min.y && p[1] <= b.bounds.max.y &&
                            p[2] >= b.bounds.min.z && p[2] <= b.bounds.max.z)
                    << "index " << i;
            }
            next = b.first + b.count;
        }
        if (!blocks.empty()) {
            EXPECT_EQ(next, static_cast<GLsizei>(indices.size()));
        }
    }
}

TEST(InstanceBatches, EachBatchKnowsItsNearestInstance) {
    // Batches are drawn nearest first so the depth test spares what lies behind.
    GpuMesh a, b;
    Material mat;
    auto item = [&](GpuMesh* g, float distance) {
        return DrawItem{g,        &mat,   glm::mat4(1.0f), true,  true,
                        distance, Aabb{}, nullptr,         false, false};
    };
    DrawItem items[] = {item(&a, 40), item(&a, 12), item(&a, 30), item(&b, 90), item(&b, 55)};
    InstanceBatches batches;
    std::vector<const DrawItem*> list;
    for (const DrawItem& it : items) list.push_back(&it);
    std::vector<Batch> out = batches.Add(list);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].count, 3);
    EXPECT_FLOAT_EQ(out[0].nearest, 12.0f);
    EXPECT_FLOAT_EQ(out[1].nearest, 55.0f);
}

}  // namespace
}  // namespace gh
