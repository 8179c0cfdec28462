#include "engine/physics/heightfield_ray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "physics_fixture.h"

namespace gh::test {
namespace {

// The wheels' own grid walk must find what Bullet's ray test finds on the same terrain.
TEST(HeightfieldRay, AgreesWithTheGeneralRayTest) {
    const int cols = 33, rows = 25;
    const glm::vec2 spacing(1.5f, 2.0f);
    std::vector<float> h(cols * rows);
    for (int z = 0; z < rows; ++z)
        for (int x = 0; x < cols; ++x)
            h[z * cols + x] = 2.0f * std::sin(x * 0.7f) * std::cos(z * 0.45f) + 0.1f * x;
    PhysicsFixture f;
    GameObject& g = f.scene().CreateObject("Ground");
    g.AddComponent<HeightfieldCollider>().setHeights(cols, rows, h, spacing);
    float lo = *std::min_element(h.begin(), h.end()), hi = *std::max_element(h.begin(), h.end());
    float mid = 0.5f * (lo + hi);
    detail::HeightGrid grid{h.data(), cols, rows, glm::vec3(spacing.x, 1.0f, spacing.y), mid};
    glm::vec3 offset(0.5f * (cols - 1) * spacing.x, mid, 0.5f * (rows - 1) * spacing.y);

    uint32_t seed = 12345;
    auto rnd = [&seed](float a, float b) {
        seed = seed * 1664525u + 1013904223u;
        return a + (b - a) * ((seed >> 8) / 16777216.0f);
    };
    int hits = 0, extra = 0;
    for (int i = 0; i < 300; ++i) {
        // Mostly steep rays like a wheel's, some shallow ones, some starting off the grid.
        glm::vec3 from(rnd(-5, 53), rnd(4, 8), rnd(-5, 53));
        glm::vec3 dir(rnd(-1, 1), i % 3 == 0 ? rnd(-0.4f, -0.05f) : -1.0f, rnd(-1, 1));
        dir = glm::normalize(dir);
        float len = 30.0f;
        RaycastHit hit;
        bool bullet = f.world().Raycast(from, dir, len, hit);
        float t;
        glm::vec3 n;
        bool ours = detail::RayHeightGrid(grid, from - offset, from + dir * len - offset, t, n);
        SCOPED_TRACE(i);
        if (!bullet) {
            // Bullet's own walk skips the grid's last column now and then; a hit of ours
            // that it lacks must still lie on the surface.
            if (ours) {
                glm::vec3 p = from + dir * (t * len);
                EXPECT_NEAR(p.y, g.GetComponent<HeightfieldCollider>()->HeightAt(p.x, p.z), 1e-3f);
                ++extra;
            }
            continue;
        }
        ASSERT_TRUE(ours);
        ++hits;
        EXPECT_NEAR(t * len, hit.distance, 2e-3f);
        EXPECT_GT(std::abs(glm::dot(n, hit.normal)), 0.9999f);  // ours faces up, that one the ray
    }
    EXPECT_GT(hits, 200);
    EXPECT_LT(extra, 10);
}

}  // namespace
}  // namespace gh::test
