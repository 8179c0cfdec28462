/*
 * Checks components that turn an object or slide its texture, and whether each goes by frames or
 * by the game clock. The spin cases run one second's worth of frames at a chosen rate and time
 * scale, then compare the local rotation with the expected turn. The scroll tests build belts on a
 * material held by the fixture and read each belt's texture offset, expected to be game time
 * multiplied by speed.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicle/ambient_rotate_x.h"
#include "game/vehicle/ambient_rotate_y.h"
#include "game/vehicle/ambient_rotate_z.h"
#include "game/vehicle/ambient_scroll.h"
#include "game/vehicle/ambient_scroll_horizontal.h"
#include "support/test_engine.h"

namespace gh {
namespace {

enum class Axis { X, Y, Z };

struct SpinCase {
    Axis axis;
    float speed;
    int fps;
    float timeScale;
    float expectedDegrees;  // after one second of frames
};

TEST(Spinners, PerFrameAndPerSecondRates) {
    const SpinCase cases[] = {
        // X and Z turn per frame: twice the frames, twice the turn, and a pause does not stop them.
        {Axis::X, 1.0f, 30, 1.0f, 30.0f},
        {Axis::X, 1.0f, 60, 1.0f, 60.0f},
        {Axis::X, 1.0f, 60, 0.0f, 60.0f},
        {Axis::Z, -1.0f, 60, 1.0f, -60.0f},
        {Axis::Z, 1.0f, 60, 0.0f, 60.0f},
        // Y turns per second of game clock: the same at any frame rate, and not while paused.
        {Axis::Y, 45.0f, 30, 1.0f, 45.0f},
        {Axis::Y, 45.0f, 120, 1.0f, 45.0f},
        {Axis::Y, 45.0f, 60, 0.0f, 0.0f},
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "axis " << int(c.axis) << " fps " << c.fps << " scale " << c.timeScale);
        // A new engine for each case keeps the time scale and rotation of one row out of the next.
        TestEngine test;
        GameObject& o = test.EmptyScene().CreateObject("Windmill");
        o.transform().setLocalEulerAngles({0, 30, 0});  // turns are about the object's own axes
        const glm::quat start = o.transform().localRotation;
        glm::vec3 axis(0.0f);
        switch (c.axis) {
            case Axis::X:
                o.AddComponent<RotateX>().speed = c.speed;
                axis = {1, 0, 0};
                break;
            case Axis::Y:
                o.AddComponent<RotateY>().speed = c.speed;
                axis = {0, 1, 0};
                break;
            case Axis::Z:
                o.AddComponent<RotateZ>().speed = c.speed;
                axis = {0, 0, 1};
                break;
        }
        test.engine().setTimeScale(c.timeScale);
        // The frame count times the frame time is one second at any rate; at 120 fps, Y at speed
        // 45 turns 0.375 degrees a frame.
        test.Frames(c.fps, 1.0f / static_cast<float>(c.fps));
        // The turn multiplies on the right, which makes it about the object's own axes; on the
        // left it would be about the parent's, and the 30 degree start would tell X and Z apart.
        const glm::quat expected = start * glm::angleAxis(glm::radians(c.expectedDegrees), axis);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(o.transform().localRotation, expected)), 1.0f, 1e-5f);
    }
}

struct ScrollFixture : ::testing::Test {
    TestEngine test;
    MaterialPtr shared = std::make_shared<Material>();
    // Every belt starts on the same shared material, so a scroller that wrote to it directly would
    // move the others too.
    MeshRenderer& Belt(Scene& scene, bool horizontal, float speed = 0.05f) {
        GameObject& o = scene.CreateObject("Belt");
        auto& r = o.AddComponent<MeshRenderer>(nullptr, shared);
        if (horizontal)
            o.AddComponent<ScrollHorizontal>().speed = speed;
        else
            o.AddComponent<Scroll>().speed = speed;
        return r;
    }
};

TEST_F(ScrollFixture, OffsetFollowsTheGameClockOnItsOwnMaterial) {
    Scene& scene = test.EmptyScene();
    MeshRenderer& vertical = Belt(scene, false);
    MeshRenderer& horizontal = Belt(scene, true, 0.2f);
    auto& bystander = scene.CreateObject("Road").AddComponent<MeshRenderer>(nullptr, shared);
    // 100 frames of 0.02 s put the clock 2 s further on, giving offsets of 0.1 at speed 0.05 and
    // 0.4 at speed 0.2.
    test.Frames(100, 0.02f);
    EXPECT_NEAR(vertical.material->textureOffset.x, 0.0f, 1e-6f);
    EXPECT_NEAR(vertical.material->textureOffset.y, 2.0f * 0.05f, 1e-4f);
    EXPECT_NEAR(horizontal.material->textureOffset.x, 2.0f * 0.2f, 1e-4f);
    EXPECT_NEAR(horizontal.material->textureOffset.y, 0.0f, 1e-6f);
    // The surfaces that shared the look stay still.
    EXPECT_EQ(bystander.material->textureOffset, glm::vec2(0.0f));

    // Another second of frames passes at time scale 0; an offset that ignored the pause would
    // reach 0.15.
    test.engine().setTimeScale(0.0f);
    test.Frames(50, 0.02f);
    EXPECT_NEAR(vertical.material->textureOffset.y, 0.1f, 1e-4f);
}

TEST_F(ScrollFixture, ANewSceneCarriesOnFromTheClock) {
    test.EmptyScene("First");
    test.Frames(150, 0.02f);
    // This belt is created about 3 s into the clock, so its first frame should show about 0.15;
    // counting from its own creation would give only 0.001.
    MeshRenderer& belt = Belt(test.EmptyScene("Second"), false);
    test.Frames(1, 0.02f);
    EXPECT_NEAR(belt.material->textureOffset.y,
                static_cast<float>(test.engine().time().time) * 0.05f, 1e-5f);
    EXPECT_GT(belt.material->textureOffset.y, 0.14f);
}

}  // namespace
}  // namespace gh
