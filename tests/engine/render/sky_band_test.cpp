/*
 * Checks the convex polygon that SkyBand writes, up to five corners in clip-space x and y, against
 * rays worked out from the inverse view-projection. For each camera a grid of screen points is
 * turned into rays, and a point whose ray has a y of at least -below has to lie inside the
 * polygon. The points inside may outnumber those by no more than a sixth of the grid, so a polygon
 * covering the whole screen doesn't pass by default.
 */
#include "engine/render/gl/sky_band.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace gh {
namespace {

// Inside the convex fan, whichever way it winds.
bool Inside(const glm::vec2 (&c)[5], int n, glm::vec2 p) {
    float sign = 0.0f;
    for (int i = 0; i < n; ++i) {
        const glm::vec2 a = c[i], b = c[(i + 1) % n];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // A point on an edge gives a cross product near zero whose sign is rounding noise, so that
        // edge is skipped and the point counts as inside.
        if (std::abs(cross) < 1e-5f) continue;
        if (sign == 0.0f) sign = cross;
        if (cross * sign < 0.0f) return false;
    }
    return true;
}

TEST(SkyBand, HoldsEveryRayNoLowerThanTheLimitAndLittleElse) {
    struct Case {
        const char* name;
        glm::vec3 eye, look, up;
        int minCorners;  // 0: the sky is out of view
    } cases[] = {
        {"level", {0, 2, 0}, {0, 2, 10}, {0, 1, 0}, 4},
        {"looking down a little", {0, 6, 0}, {0, 2, 10}, {0, 1, 0}, 4},
        {"rolled", {0, 3, 0}, {0, 2, 10}, {0.4f, 1, 0}, 4},
        {"looking up", {0, 1, 0}, {0, 30, 10}, {0, 1, 0}, 4},
        {"looking straight down", {0, 50, 0}, {0, 0, 0.01f}, {0, 0, 1}, 0},
    };
    const float below = 0.3f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::mat4 vp =
            glm::perspective(glm::radians(60.0f), 2400.0f / 1080.0f, 0.3f, 500.0f) *
            glm::lookAt(c.eye, c.look, c.up);
        const glm::mat4 inv = glm::inverse(vp);
        glm::vec2 corners[5];
        const int n = SkyBand(inv, c.eye, below, corners);
        // Straight down, even the rays at the screen's corners lean only about 55 degrees from
        // vertical, a y near -0.58, well under the -0.3 limit.
        if (c.minCorners == 0) {
            EXPECT_EQ(n, 0);
            continue;
        }
        ASSERT_GE(n, 3);
        int kept = 0, needed = 0, all = 0;
        for (float y = -0.99f; y < 1.0f; y += 0.03f)
            for (float x = -0.99f; x < 1.0f; x += 0.03f, ++all) {
                // The same x and y on the near and far planes give two world points after the
                // divide by w, and their difference is the ray.
                glm::vec4 a = inv * glm::vec4(x, y, -1, 1), b = inv * glm::vec4(x, y, 1, 1);
                const glm::vec3 ray = glm::normalize(glm::vec3(b) / b.w - glm::vec3(a) / a.w);
                const bool in = Inside(corners, n, {x, y});
                kept += in;
                if (ray.y >= -below) {
                    ++needed;
                    EXPECT_TRUE(in) << x << "," << y << " ray " << ray.y;
                }
            }
        // A straight edge under a curved limit: on a wide view it takes in a strip more.
        EXPECT_LE(kept, needed + all / 6);
    }
}

}  // namespace
}  // namespace gh
