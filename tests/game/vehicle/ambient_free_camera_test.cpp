/*
 * Flies a camera through simulated input, frame by frame, and checks how it moves, turns, levels
 * itself, holds the pointer and zooms. Each test builds its own Flyer, which puts the camera and
 * its controller on one object and runs a frame before the test begins. Keys stay down until Hold
 * releases them, so later frames build on earlier input.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "game/vehicle/camera_free_camera.h"
#include "support/ui_fixture.h"

namespace gh {
namespace {

struct Flyer : UiFixture {
    Flyer() {
        GameObject& o = t.scene().CreateObject("Free Camera");
        cam = &o.AddComponent<Camera>();
        fly = &o.AddComponent<FreeCamera>();
        fly->MoveSpeed = 0.5f;
        fly->MoveAccelerationSpeed = 3.0f;
        fly->RotateSpeed = 2.0f;
        Frame();
    }
    void Hold(Key k, bool down = true) { input.OnKey(k, down); }
    Camera* cam;
    FreeCamera* fly;
};

TEST(FreeCamera, VelocityEasesTowardTheKeysAndTheLift) {
    Flyer f;
    f.Hold(Key::W);
    f.Hold(Key::E);
    f.Hold(Key::Q);  // both lift keys: E wins
    f.Frame();
    // One frame may change the velocity by no more than the acceleration times the frame time.
    EXPECT_LE(f.fly->Velocity.z, 3.0f * TestEngine::kFrame + 1e-6f);
    EXPECT_GT(f.fly->Velocity.z, 0.0f);
    f.Frame(120);
    EXPECT_FLOAT_EQ(f.fly->Velocity.z, 0.5f);
    // Lift settles at 0.3 of the move speed, here 0.15.
    EXPECT_FLOAT_EQ(f.fly->Velocity.y, 0.5f * 0.3f);
    EXPECT_FLOAT_EQ(f.fly->Velocity.x, 0.0f);
    // Q is still down, so letting go of E reverses the lift to -0.15 instead of stopping it.
    f.Hold(Key::E, false);
    f.Frame(120);
    EXPECT_FLOAT_EQ(f.fly->Velocity.y, -0.5f * 0.3f);
}

TEST(FreeCamera, WhilePausedItCoastsAndStillTurns) {
    Flyer f;
    f.fly->Velocity = {0.0f, 0.0f, 0.25f};
    f.t.engine().setTimeScale(0.0f);
    f.Hold(Key::S);  // would brake, but the velocity cannot change while paused
    const glm::vec3 start = f.fly->transform().position();
    f.Frame(10);
    EXPECT_EQ(f.fly->Velocity, glm::vec3(0.0f, 0.0f, 0.25f));
    // Per frame, not per second: ten frames, ten steps, whatever the frame time.
    EXPECT_NEAR(glm::distance(f.fly->transform().position(), start), 2.5f, 1e-4f);

    f.input.OnMouseMotion(30, 0);  // 3 units of "Mouse X" at RotateSpeed 2
    f.Frame();
    EXPECT_NEAR(f.fly->transform().eulerAngles().y, 6.0f, 1e-3f);
}

TEST(FreeCamera, ClearsRollAndFreesThePointerOnlyWithAlt) {
    Flyer f;
    f.fly->transform().setEulerAngles({20, 40, 35});
    f.Frame();
    const glm::vec3 e = f.fly->transform().eulerAngles();
    EXPECT_NEAR(e.x, 20.0f, 1e-3f);
    EXPECT_NEAR(e.y, 40.0f, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
    EXPECT_TRUE(f.input.cursorLocked);
    EXPECT_FALSE(f.input.cursorVisible);
    f.Hold(Key::LeftAlt);
    f.Frame();
    EXPECT_FALSE(f.input.cursorLocked);
    EXPECT_TRUE(f.input.cursorVisible);
}

TEST(FreeCamera, ScrollZoomsWithinFiveToOneHundredFiftyDegrees) {
    Flyer f;
    struct Case {
        float scroll, fieldOfView;
    };
    // The cases share one camera, so each starts from the last angle: 63 - 10 = 53, then 553 is
    // held at 150 and -850 at 5. The final 5 + 2 = 7 shows that the clamped angle is what carries
    // on.
    for (Case c : {Case{3, 63}, Case{-10, 53}, Case{500, 150}, Case{-1000, 5}, Case{2, 7}}) {
        f.input.OnScroll(0, c.scroll);
        f.Frame();
        EXPECT_FLOAT_EQ(f.cam->fieldOfView, c.fieldOfView) << c.scroll;
    }
}

}  // namespace
}  // namespace gh
