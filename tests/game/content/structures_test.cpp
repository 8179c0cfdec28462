/*
 * Runs the generated game meshes through shared checks: each must be closed and wound outwards,
 * and some must also have coarser levels or stay compact once packed for the GPU. A table row
 * pairs a factory with the limits for its mesh, and a zero limit skips that check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/gl/gpu_geometry.h"
#include "game/content/structures.h"
#include "support/mesh_checks.h"

namespace gh {
namespace {

TEST(GameMeshes, ClosedWoundOutwardsAndPackedWithEveryFace) {
    struct Case {
        std::string name;
        std::function<MeshPtr()> make;
        int coarserLevels;           // at least
        float maxVertsPerTriangle;   // packed for the GPU; 0: not checked
    } cases[] = {
        {"coin", [] { return MakeCoin(); }, 1, 0.0f},
        {"building", [] { return MakeBuilding({}); }, 0, 0.9f},
        {"gabled", [] { BuildingDesc d; d.gabled = true; return MakeBuilding(d); }, 0, 0.0f},
        {"crane", [] { return MakeCrane({}); }, 0, 0.0f},
        {"tree", [] { return MakeTree(); }, 1, 1.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshPtr m = c.make();
        ExpectClosedAndOutward(*m, 0.0f);
        if (c.coarserLevels > 0) ExpectCoarserStandIns(*m, c.coarserLevels);
        if (c.maxVertsPerTriangle > 0) {
            // Flat-shaded models weld their shared corners and keep every face.
            GpuGeometry g = PackForGpu(*m, false);
            EXPECT_TRUE(g.flat);
            ExpectSameTriangles(*m, g, false);
            // At 0.9, a mesh of 100 triangles may use at most 90 vertices, against 300 if no
            // corner were shared.
            EXPECT_LE(g.vertices.size(), m->triangleCount() * c.maxVertsPerTriangle);
        }
    }
}

}  // namespace
}  // namespace gh
