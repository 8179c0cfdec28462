/*
 * Checks view frustum culling, the fit of the shadow projection, the choice of the main camera,
 * the listing of render components and the projection of world points to the viewport. The frustum
 * tests work on bare matrices and need no engine. The camera tests share a fixture with one
 * TestEngine, and each loads a scene with EmptyScene before adding cameras to it. Tests that need
 * a second engine create it locally, to show that the two do not see each other's components.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_engine.h"

namespace gh {
namespace {

// `half` is half the edge length, so the default gives a unit cube. Two opposite corners are
// enough to span the box.
Aabb Box(glm::vec3 centre, float half = 0.5f) {
    Aabb b;
    b.add(centre - glm::vec3(half));
    b.add(centre + glm::vec3(half));
    return b;
}

TEST(Frustum, KeepsWhatIsInViewOnly) {
    // The view looks along +Z from the origin, so a positive z in the cases below lies ahead of
    // the camera.
    glm::mat4 view = glm::lookAt(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    glm::mat4 proj = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 100.0f);
    Frustum f(proj * view);
    EXPECT_TRUE(f.Intersects(Box({0, 0, 10})));
    EXPECT_FALSE(f.Intersects(Box({0, 0, -10}))) << "behind";
    EXPECT_FALSE(f.Intersects(Box({0, 0, 120}))) << "beyond the far clip";
    // The box spans z 99.7 to 100.7, so the far plane at 100 cuts through it. Partly inside counts
    // as visible.
    EXPECT_TRUE(f.Intersects(Box({0, 0, 100.2f}))) << "straddles the far clip";
    // At z = 10 the view is about 10.3 units wide to each side (10 * tan 30° * 16/9), while the
    // box starts at x = 39.5.
    EXPECT_FALSE(f.Intersects(Box({40, 0, 10}))) << "off to the side";
    // No corner of this box lies inside the frustum, so a test that only looked for contained
    // corners would wrongly cull it.
    EXPECT_TRUE(f.Intersects(Box({0, 0, 10}, 50.0f))) << "encloses the camera";
    EXPECT_FALSE(f.Intersects(Aabb{})) << "empty";
    // Transformed bounds: a unit box moved and stretched.
    Aabb moved = Box({0, 0, 0}).transformed(glm::translate(glm::mat4(1), {0, 0, -10}) *
                                            glm::scale(glm::mat4(1), {1, 1, 30}));
    // Scaling comes first and gives z -15 to 15; the move then gives -25 to 5, so the front end
    // passes the near plane at 0.3.
    EXPECT_TRUE(f.Intersects(moved)) << "reaches into view";
}

TEST(Frustum, ShadowBoxHoldsTheViewSlice) {
    glm::mat4 view = glm::lookAt(glm::vec3(5, 3, 0), glm::vec3(5, 2, 10), glm::vec3(0, 1, 0));
    glm::mat4 inv = glm::inverse(view);
    glm::vec3 sun = glm::normalize(glm::vec3(-0.4f, -0.8f, -0.3f));
    glm::mat4 vp = FitShadowViewProj(view, 60.0f, 16.0f / 9.0f, 0.3f, 50.0f, sun, 1024);
    float t = std::tan(glm::radians(30.0f));
    for (float z : {0.3f, 25.0f, 50.0f})
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f}) {
                // View space looks down -Z, hence the negated depth. `t` is the tangent of half
                // the vertical field of view, so z * t is the half height of the slice at that
                // depth.
                glm::vec3 corner(sx * z * t * 16.0f / 9.0f, sy * z * t, -z);
                // There is no divide by w, so these checks rely on the shadow projection being
                // orthographic.
                glm::vec4 p = vp * (inv * glm::vec4(corner, 1.0f));
                EXPECT_LE(std::abs(p.x), 1.0f);
                EXPECT_LE(std::abs(p.y), 1.0f);
                EXPECT_GT(p.z, -1.0f);
                EXPECT_LT(p.z, 1.0f);
            }
    // A caster well above the slice, towards the sun, still lands in the map's depth range.
    glm::vec4 high = vp * glm::vec4(glm::vec3(inv * glm::vec4(0, 0, -25, 1)) - sun * 80.0f, 1);
    // `sun` is the direction the light travels, so subtracting it 80 times climbs towards the
    // light, here about 68 units up.
    EXPECT_GT(high.z, -1.0f);
}

class CameraTest : public ::testing::Test {
protected:
    TestEngine test;
    Camera& Add(const char* name, float depth) {
        GameObject& o = test.scene().CreateObject(name);
        Camera& c = o.AddComponent<Camera>();
        c.depth = depth;
        return c;
    }
};

TEST_F(CameraTest, MainIsTheDeepestActiveEnabledCameraOfTheActiveScene) {
    test.EmptyScene("A");
    EXPECT_EQ(Camera::main(test.engine()), nullptr);
    Camera& low = Add("Low", 0);
    Camera& high = Add("High", 2);
    EXPECT_EQ(Camera::main(test.engine()), &high);
    {
        TestEngine other;  // each engine keeps its own cameras
        other.EmptyScene("A");
        EXPECT_EQ(Camera::main(other.engine()), nullptr);
    }
    // The other engine has been destroyed by now, which must not disturb the cameras of this one.
    EXPECT_EQ(Camera::main(test.engine()), &high);
    high.setEnabled(false);
    EXPECT_EQ(Camera::main(test.engine()), &low);
    high.setEnabled(true);
    high.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(test.engine()), &low);
    high.gameObject().SetActive(true);
    high.gameObject().Destroy();
    EXPECT_EQ(Camera::main(test.engine()), &low) << "gone from the moment it is destroyed";
    // The answer is checked both before and after a frame has run, so it must not depend on when
    // the destroyed object is cleaned up.
    test.Frames(1);
    EXPECT_EQ(Camera::main(test.engine()), &low);
    // A scene switch takes its cameras with it.
    test.EmptyScene("B");
    EXPECT_EQ(Camera::main(test.engine()), nullptr);
    // A negative depth still wins when there is no other candidate; depth only ranks cameras
    // against each other.
    Camera& b = Add("B", -5);
    EXPECT_EQ(Camera::main(test.engine()), &b);
}

TEST(RenderComponents, AreListedByTheirOwnEngineWhileEnabledAndActive) {
    TestEngine a, b;
    MeshRenderer& mesh = a.EmptyScene().CreateObject("Box").AddComponent<MeshRenderer>();
    b.EmptyScene();
    EXPECT_EQ(RenderComponent::listed(a.engine()).size(), 1u);
    EXPECT_TRUE(RenderComponent::listed(b.engine()).empty());
    mesh.setEnabled(false);
    EXPECT_TRUE(RenderComponent::listed(a.engine()).empty());
    mesh.setEnabled(true);
    mesh.gameObject().SetActive(false);
    EXPECT_TRUE(RenderComponent::listed(a.engine()).empty());
    mesh.gameObject().SetActive(true);
    // Exactly one entry: switching off and on again must not list the component twice.
    EXPECT_EQ(RenderComponent::listed(a.engine()).size(), 1u);
}

TEST_F(CameraTest, ProjectsWorldPointsToTheViewport) {
    test.EmptyScene();
    Camera& c = Add("Cam", 0);
    // The camera sits 10 units behind the origin, and the z of a viewport point is that distance
    // ahead of the camera, not a depth in 0 to 1.
    c.transform().localPosition = {0, 0, -10};
    glm::vec3 centre = c.WorldToViewportPoint({0, 0, 0}, 1.5f);
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    glm::vec3 right = c.WorldToViewportPoint({1, 1, 0}, 1.5f);
    EXPECT_GT(right.x, 0.5f) << "+X is to the right looking along +Z";
    EXPECT_GT(right.y, 0.5f);
    EXPECT_LT(c.WorldToViewportPoint({0, 0, -20}, 1.5f).z, 0.0f) << "behind";
}

}  // namespace
}  // namespace gh
