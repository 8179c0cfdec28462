#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/gl/gpu_geometry.h"
#include "engine/render/gl/instance_batches.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/material.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/meshes/structures.h"
#include "engine/render/meshes/terrain.h"

namespace gh {
namespace {

glm::vec3 Pos(const GpuVertex& v) {
    return {v.pos[0], v.pos[1], v.pos[2]};
}
glm::vec3 Normal(const GpuVertex& v) {
    return {v.normal[0], v.normal[1], v.normal[2]};
}
glm::vec2 Uv(const GpuVertex& v) {
    return {v.uv[0], v.uv[1]};
}

// Every packed triangle is its source triangle turned about its corners (same winding, same
// UVs when kept), and its last vertex carries the source's normal and colour.
void ExpectSameTriangles(const Mesh& m, const GpuGeometry& g, bool keepUvs) {
    ASSERT_EQ(g.indices.size(), m.indices.size());
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const GpuVertex* w[3];
        for (int k = 0; k < 3; ++k) {
            ASSERT_LT(g.indices[t + k], g.vertices.size());
            w[k] = &g.vertices[g.indices[t + k]];
        }
        int turn = -1;
        for (int r = 0; r < 3 && turn < 0; ++r) {
            bool same = true;
            for (int k = 0; k < 3; ++k) {
                uint32_t src = m.indices[t + (k + r) % 3];
                same = same && Pos(*w[k]) == m.positions[src] &&
                       (!keepUvs || m.uvs.empty() || Uv(*w[k]) == m.uvs[src]);
            }
            if (same) turn = r;
        }
        ASSERT_GE(turn, 0) << "triangle " << t / 3 << " lost its corners or its winding";
        uint32_t src = m.indices[t];
        EXPECT_EQ(Normal(*w[2]), m.normals[src]) << "triangle " << t / 3;
        if (!m.colors.empty()) {
            glm::vec4 c = m.colors[src];
            EXPECT_NEAR(w[2]->color[0], c.r * 255.0f, 0.6f) << "triangle " << t / 3;
            EXPECT_NEAR(w[2]->color[1], c.g * 255.0f, 0.6f) << "triangle " << t / 3;
        }
    }
}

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
        {"building", [] { return MakeBuilding({}); }, false, 0.9f},
        {"tree", [] { return MakeTree(); }, false, 1.05f},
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
