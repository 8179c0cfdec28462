/*
 * Checks mesh geometry for tests: winding against normals, enclosed volume, the chain of coarser
 * meshes, and the packed copy meant for the GPU. The checks read index triples as triangles and
 * rely on corner order, which decides both the sign of the volume and the side a face looks to.
 * The Expect functions report through gtest, and their ASSERT lines return early so that later
 * lines do not index bad data.
 */
#include "support/mesh_checks.h"

#include <gtest/gtest.h>

#include "engine/render/aabb.h"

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

}  // namespace

// Sums the signed tetrahedra between the origin and each triangle, so faces turned towards the
// origin subtract. Corners (1,0,0), (0,1,0), (0,0,1) add 1/6. On a closed mesh the sum does not
// depend on where the origin lies, and inward winding makes it negative.
float SignedVolume(const Mesh& m) {
    double v = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        glm::dvec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                   c = m.positions[m.indices[i + 2]];
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(v);
}

bool NormalsMatchWinding(const Mesh& m) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                  c = m.positions[m.indices[i + 2]];
        glm::vec3 n = glm::cross(b - a, c - a);
        // Only the first corner's normal is compared. A triangle without area has a zero cross
        // product and fails too.
        if (glm::dot(n, m.normals[m.indices[i]]) <= 0.0f) return false;
    }
    return true;
}

void ExpectClosedAndOutward(const Mesh& m, float volume) {
    ASSERT_TRUE(m.valid());
    EXPECT_GT(m.triangleCount(), 0u);
    EXPECT_GT(m.version(), 0u) << "marked for upload";
    EXPECT_TRUE(NormalsMatchWinding(m));
    const float v = SignedVolume(m);
    // A `volume` of zero or less means the size is not known, so only the sign is checked.
    if (volume > 0)
        EXPECT_NEAR(v, volume, 1e-3f);
    else
        EXPECT_GT(v, 0.0f);
}

void ExpectCoarserStandIns(const Mesh& fine, int minLevels) {
    Aabb box = fine.bounds();
    int levels = 0;
    float error = 0.0f;
    for (const Mesh* m = &fine; m->coarser; m = m->coarser.get(), ++levels) {
        const Mesh& next = *m->coarser;
        ASSERT_TRUE(next.valid());
        EXPECT_LT(next.triangleCount(), m->triangleCount());
        // Each mesh holds the error of the step to its own `coarser`; along the chain it may stay
        // equal but not shrink.
        EXPECT_GE(m->coarserError, error);
        error = m->coarserError;
        EXPECT_GT(error, 0.0f);
        EXPECT_TRUE(NormalsMatchWinding(next));
        // Both are drawn inside the same round shape: their bounds differ by no more
        // than the error.
        Aabb b = next.bounds();
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(b.min[k], box.min[k], error + 1e-4f) << k;
            EXPECT_NEAR(b.max[k], box.max[k], error + 1e-4f) << k;
        }
    }
    EXPECT_GE(levels, minLevels);
}

void ExpectSameTriangles(const Mesh& m, const GpuGeometry& g, bool keepUvs) {
    ASSERT_EQ(g.indices.size(), m.indices.size());
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const GpuVertex* w[3];
        for (int k = 0; k < 3; ++k) {
            ASSERT_LT(g.indices[t + k], g.vertices.size());
            w[k] = &g.vertices[g.indices[t + k]];
        }
        // The packed triangle may start at another corner but not be mirrored: source 7, 8, 9
        // matches 8, 9, 7 at r = 1, while 8, 7, 9 matches no turn.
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
        // The source's first corner must supply the normal and colour of the packed last corner,
        // the one OpenGL takes flat attributes from by default.
        uint32_t src = m.indices[t];
        EXPECT_EQ(Normal(*w[2]), m.normals[src]) << "triangle " << t / 3;
        if (!m.colors.empty()) {
            glm::vec4 c = m.colors[src];
            // Rounding to a byte can be off by 0.5, as when 127.5 is stored as 128.
            EXPECT_NEAR(w[2]->color[0], c.r * 255.0f, 0.6f) << "triangle " << t / 3;
            EXPECT_NEAR(w[2]->color[1], c.g * 255.0f, 0.6f) << "triangle " << t / 3;
        }
    }
}

}  // namespace gh
