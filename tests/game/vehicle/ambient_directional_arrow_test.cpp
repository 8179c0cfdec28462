/*
 * Moves a target around an arrow and checks, one frame after each move, that the arrow's forward
 * axis points at it without roll. The same arrow then meets the degenerate cases in turn: a target
 * at its own position, one straight above, and one that is destroyed.
 */
#include "game/vehicle/ambient_directional_arrow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "support/test_engine.h"

namespace gh {
namespace {

TEST(DirectionalArrow, PointsAtTheTargetWithTheWorldUp) {
    TestEngine test;
    Scene& scene = test.EmptyScene();
    GameObject& arrow = scene.CreateObject("Arrow");
    arrow.transform().setPosition({2, 1, 3});
    GameObject& dropOff = scene.CreateObject("DropOff");
    arrow.AddComponent<DirectionalArrow>().target = &dropOff;

    // The last place is almost overhead: the offset is (0.001, 29, 0), which still has a small
    // horizontal part to fix the sideways axis.
    const glm::vec3 places[] = {{2, 1, 50}, {-40, 1, 3}, {10, -5, -20}, {2.001f, 30, 3}};
    for (const glm::vec3& p : places) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z);
        dropOff.transform().setPosition(p);
        test.Frames(1);
        const Transform& t = arrow.transform();
        EXPECT_NEAR(glm::dot(t.forward(), glm::normalize(p - t.position())), 1.0f, 1e-4f);
        EXPECT_NEAR(t.right().y, 0.0f, 1e-3f);  // no roll: the world vertical is up
        // Aiming almost straight up leaves the up axis nearly level, with y close to zero, hence
        // the small tolerance.
        EXPECT_GE(t.up().y, -1e-4f);
    }

    // Straight overhead or on top of the arrow: no NaN, and the last good aim is kept.
    const glm::quat before = arrow.transform().rotation();
    dropOff.transform().setPosition(arrow.transform().position());
    test.Frames(1);
    EXPECT_EQ(arrow.transform().rotation(), before);
    dropOff.transform().setPosition(arrow.transform().position() + glm::vec3(0, 10, 0));
    test.Frames(1);
    EXPECT_FALSE(std::isnan(arrow.transform().rotation().w));
    EXPECT_NEAR(arrow.transform().forward().y, 1.0f, 1e-4f);

    dropOff.Destroy();
    test.Frames(1);
    EXPECT_FALSE(std::isnan(arrow.transform().rotation().w));
}

}  // namespace
}  // namespace gh
