/*
 * Tests the sky meshes by casting rays from the centre and looking for a triangle that each one
 * hits. The first test builds the dome and the sun disc for several sun positions and probes them
 * with random directions and with spokes around the sun. The second trims the dome's index list to
 * a camera's view with TrianglesInView, then sends a grid of screen points back through the
 * inverse matrix to see that each sky ray still hits a kept triangle. Meets and Covers serve both.
 */
#include "engine/render/gl/sky_dome.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <random>

namespace gh {
namespace {

// Whether the ray from the centre along `dir` passes through the triangle a b c.
bool Meets(const glm::vec3& dir, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // This is the Möller–Trumbore test with the ray's origin at zero, which is why t is simply -a.
    // Dividing by det cancels its sign, so either winding counts.
    const glm::vec3 e1 = b - a, e2 = c - a, p = glm::cross(dir, e2);
    const float det = glm::dot(e1, p);
    if (std::abs(det) < 1e-9f) return false;
    const glm::vec3 t = -a;
    const float u = glm::dot(t, p) / det;
    const glm::vec3 q = glm::cross(t, e1);
    const float v = glm::dot(dir, q) / det;
    // The small slack on u and v keeps a ray along an edge shared by two triangles from missing
    // both through rounding. The last term is the distance along the ray; requiring it positive
    // rejects triangles on the opposite side of the centre.
    return u >= -1e-5f && v >= -1e-5f && u + v <= 1.0f + 1e-5f && glm::dot(e2, q) / det > 0.0f;
}

// Works on either mesh type, since it needs only indices in threes and the directions they point
// into.
template <class Mesh>
bool Covers(const Mesh& m, const glm::vec3& dir) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
        if (Meets(dir, m.directions[m.indices[i]], m.directions[m.indices[i + 1]],
                  m.directions[m.indices[i + 2]]))
            return true;
    return false;
}

// A hole in either mesh would show as the clear colour in the sky, or a notch in the sun.
TEST(SkyDome, TheDomeAndTheDiscLeaveNoDirectionUncovered) {
    const struct {
        const char* name;
        glm::vec3 toSun;
    } cases[] = {
        {"low in the west", {-0.9f, 0.25f, 0.1f}},
        {"at the horizon", {0.3f, 0.0f, -1.0f}},
        {"high", {0.2f, 0.9f, 0.3f}},
        {"overhead", {0.0f, 1.0f, 0.0f}},
    };
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> any(-1.0f, 1.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 sun = glm::normalize(c.toSun);
        const SkyDomeMesh dome = BuildSkyDome(sun);
        int checked = 0;
        while (checked < 400) {
            glm::vec3 dir(any(rng), any(rng), any(rng));
            // Points outside the unit ball are thrown away so that the directions are spread
            // evenly instead of crowding towards the cube's corners. Very short vectors go too, as
            // normalizing them magnifies rounding.
            if (glm::length(dir) < 0.1f || glm::length(dir) > 1.0f) continue;
            dir = glm::normalize(dir);
            // The 0.002 margin keeps samples off the dome's lower rim. Skipped directions don't
            // count, so 400 are really tested for each sun.
            if (dir.y < kSkyDomeLowest + 0.002f) continue;
            ++checked;
            ASSERT_TRUE(Covers(dome, dir)) << dir.x << " " << dir.y << " " << dir.z;
        }
        EXPECT_TRUE(Covers(dome, {0.0f, 1.0f, 0.0f})) << "the zenith";
        EXPECT_FALSE(Covers(dome, {0.0f, -1.0f, 0.0f})) << "nothing under the ground";

        // The disc: every direction within its full light, and its edge adds nothing.
        const SunDiscMesh disc = BuildSunDisc(sun);
        // The helper axis must not be parallel to the sun. With the sun overhead, crossing it with
        // the y axis would give zero and normalizing that would give NaN, so x is used instead.
        const glm::vec3 side = glm::normalize(
            glm::cross(sun, std::abs(sun.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)));
        const glm::vec3 up = glm::cross(sun, side);
        for (int k = 0; k < 40; ++k) {
            // Spokes are 9 degrees apart and cycle through a quarter, half, three quarters and all
            // of the radius acos(0.9996), about 1.62 degrees.
            const float a = 6.2831853f * k / 40.0f, off = std::acos(0.9996f) * (k % 4 + 1) / 4.0f;
            const glm::vec3 dir =
                sun * std::cos(off) + (side * std::cos(a) + up * std::sin(a)) * std::sin(off);
            EXPECT_TRUE(Covers(disc, dir)) << "spoke " << k;
        }
        // A cosine below 0.99936 means more than about 2.05 degrees from the sun. Weights run
        // parallel to directions, so one index serves both.
        for (size_t i = 0; i < disc.directions.size(); ++i)
            if (glm::dot(disc.directions[i], sun) < 0.99936f) {
                EXPECT_EQ(disc.weights[i], 0.0f);
            }
    }
}

// The dome is cut to what the view can show each frame: no direction in view may lose its
// sky, and the parts behind the camera must go.
TEST(SkyDome, OnlyTheTrianglesOutOfViewAreLeftOut) {
    const struct {
        const char* name;
        glm::vec3 forward;
    } views[] = {
        {"level", {1.0f, 0.0f, 0.2f}},
        {"up at the sky", {0.3f, 1.5f, -0.4f}},
        {"down at the ground", {-0.6f, -0.5f, 0.8f}},
    };
    const glm::vec3 eye(12.0f, 3.0f, -40.0f);
    const float radius = 30.0f;
    const glm::mat4 proj = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 900.0f);
    const SkyDomeMesh dome = BuildSkyDome(glm::normalize(glm::vec3(-0.9f, 0.25f, 0.1f)));
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        const glm::mat4 viewProj =
            proj * glm::lookAt(eye, eye + glm::normalize(v.forward), glm::vec3(0, 1, 0));
        // The directions are copied whole and only the indices are trimmed, so a kept index still
        // refers to the same vertex as in the full dome.
        SkyDomeMesh kept{dome.directions, {}};
        TrianglesInView(dome.directions, dome.indices, viewProj, eye, radius, kept.indices);
        ASSERT_EQ(kept.indices.size() % 3, 0u);
        EXPECT_LT(kept.indices.size(), dome.indices.size() / 2);
        const glm::mat4 back = glm::inverse(viewProj);
        for (int i = 0; i <= 20; ++i)
            for (int j = 0; j <= 20; ++j) {
                // The grid runs from -0.99 to 0.99 in both axes. The depth of 0.5 is arbitrary:
                // any point on the pixel's line gives the same direction once the eye is
                // subtracted.
                const glm::vec4 far = back * glm::vec4(-0.99f + 0.099f * i, -0.99f + 0.099f * j, 0.5f, 1.0f);
                const glm::vec3 dir = glm::normalize(glm::vec3(far) / far.w - eye);
                if (dir.y < kSkyDomeLowest + 0.002f) continue;
                ASSERT_TRUE(Covers(kept, dir)) << "pixel " << i << " " << j;
            }
    }

    // One triangle whose corners lie each beyond a different side of the view while it
    // crosses the middle: kept.
    const glm::mat4 ahead =
        proj * glm::lookAt(glm::vec3(0.0f), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0));
    // Seen along +x, the half-width of the view is about 1.03 per unit of depth and the
    // half-height 0.58, while these corners lie at 5 to either side and 5 above. The midpoint of
    // the first two is (0.196, 0, 0), right on the view axis, so dropping a triangle because each
    // corner is out of view would be wrong.
    const std::vector<glm::vec3> wide = {glm::normalize(glm::vec3(0.2f, 0.0f, 1.0f)),
                                         glm::normalize(glm::vec3(0.2f, 0.0f, -1.0f)),
                                         glm::normalize(glm::vec3(0.2f, 1.0f, 0.0f))};
    std::vector<uint16_t> out;
    TrianglesInView(wide, {0, 1, 2}, ahead, glm::vec3(0.0f), 10.0f, out);
    EXPECT_EQ(out.size(), 3u);
    out.clear();
    // Now the camera faces -x, and as all three corners have a positive x, the whole triangle is
    // behind it.
    TrianglesInView(wide, {0, 1, 2},
                    proj * glm::lookAt(glm::vec3(0.0f), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0)),
                    glm::vec3(0.0f), 10.0f, out);
    EXPECT_TRUE(out.empty()) << "behind the camera";
}

}  // namespace
}  // namespace gh
