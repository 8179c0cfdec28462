/*
 * Runs the script for one frame in a scene that starts with shadows on, then checks that shadows
 * are off, the quality level is unchanged and the far clip is 70.
 */
#include "game/vehicle/ambient_shadow_script.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "support/test_engine.h"

namespace gh {
namespace {

TEST(ShadowScript, SwitchesShadowsOffAndShortensTheView) {
    TestEngine t;
    Scene& scene = t.EmptyScene();
    Camera& cam = scene.CreateObject("Main Camera").AddComponent<Camera>();
    t.engine().quality = {1, true};
    scene.CreateObject("Low detail").AddComponent<ShadowScript>();
    t.Frames(1);
    EXPECT_FALSE(t.engine().quality.shadows);
    EXPECT_EQ(t.engine().quality.level, 1);
    EXPECT_FLOAT_EQ(cam.farClip, 70.0f);
}

}  // namespace
}  // namespace gh
