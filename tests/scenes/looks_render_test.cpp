// How the world looks, drawn offscreen in the real scenes: ground without a cell grid, a sky
// with its sun and clouds. Set GH_SCREENSHOT_DIR to keep the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "app/game_systems.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/virtual_axes.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas.h"
#include "game/vehicle/camera_change_cameras.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/truck_table.h"
#include "scenes/sandbox.h"
#include "scenes/scene_list.h"
#include "scenes/test_track.h"
#include "support/gl_fixture.h"

namespace gh {
namespace {

class LooksRender : public GlTest {
protected:
    void Load(const char* scene, int quality) {
        InstallGameSystems(engine());
        for (auto& entry : SandboxScenes()) engine().addExtraScene(entry);
        engine().LoadSceneNow(scene);
        engine().quality.level = quality;
        // The HUD would only be in the way of the view.
        for (GameObject* o : engine().activeScene().roots())
            if (o->GetComponent<Canvas>()) o->SetActive(false);
        Frame();
    }
    /// A camera of its own in front of the scene's: at `from`, looking along `dir`.
    Camera& LookFrom(const glm::vec3& from, const glm::vec3& dir) {
        GameObject& o = engine().activeScene().CreateObject("LooksCamera");
        o.transform().localPosition = from;
        o.transform().localRotation = glm::quatLookAtLH(glm::normalize(dir), {0.0f, 1.0f, 0.0f});
        auto& cam = o.AddComponent<Camera>();
        cam.depth = 100.0f;
        cam.fieldOfView = 58.0f;
        cam.farClip = 1500.0f;
        return cam;
    }
    /// Largest step of any channel between pixels next to each other in the rectangle.
    static int LargestStep(const ImageData& image, glm::ivec2 lo, glm::ivec2 hi) {
        int worst = 0;
        for (int y = lo.y; y < hi.y; ++y)
            for (int x = lo.x; x < hi.x; ++x) {
                const glm::ivec4 p = PixelAt(image, x, y);
                for (const glm::ivec4 q : {PixelAt(image, x + 1, y), PixelAt(image, x, y + 1)}) {
                    const glm::ivec4 d = glm::abs(p - q);
                    worst = std::max({worst, d.r, d.g, d.b});
                }
            }
        return worst;
    }
};

TEST_F(LooksRender, OpenGroundShadesSmoothlyWithNoCellGrid) {
    for (int quality : {0, 1}) {
        SCOPED_TRACE(quality);
        Load("Sandbox", quality);
        // Straight down on open grass beside the runway, clear of lanes, props and trees.
        LookFrom({-40.0f, 30.0f, -330.0f}, {0.0f, -1.0f, 0.001f});
        const ImageData image = Frame();
        Keep(image, quality ? "looks_ground_high" : "looks_ground_low");
        const glm::ivec2 lo(3 * kWidth / 10, kHeight / 10), hi(7 * kWidth / 10, 9 * kHeight / 10);
        for (int y = lo.y; y < hi.y; y += 6) {
            const glm::ivec4 p = PixelAt(image, kWidth / 2, y);
            EXPECT_GT(p.g, p.b) << "grass at row " << y;
        }
        // Ground cells 20 m across cover some 70 pixels here: a patchwork would step by
        // several levels at every cell edge; a smooth blend never does.
        EXPECT_LE(LargestStep(image, lo, hi), 3);
    }
}

// The test drive's track is bare colliders; the scenes of that name a window opens are drawn
// round a camera, not left at the clear colour.
TEST_F(LooksRender, EveryTestTrackSceneTheGameListsIsDrawn) {
    InstallGameSystems(engine());
    RegisterScenes(engine());
    for (const SceneEntry& entry : TestTrackScenes(1)) {
        SCOPED_TRACE(entry.name);
        engine().LoadSceneNow(entry.name);
        Frame();
        ASSERT_NE(Camera::main(engine()), nullptr);
        const ImageData image = Frame();
        // Sky above, ground below: neither the renderer's bare clear nor one flat colour.
        const glm::ivec4 sky = PixelAt(image, kWidth / 2, kHeight / 12);
        const glm::ivec4 ground = PixelAt(image, kWidth / 2, 11 * kHeight / 12);
        EXPECT_GT(sky.b, sky.r + 30) << "a blue sky";
        EXPECT_GT(glm::length(glm::vec3(sky - ground)), 40.0f);
    }
}

TEST_F(LooksRender, TheSkyShowsTheSunAndCloudsAboveTheHorizon) {
    Load("Sandbox", 1);
    const Light* light = nullptr;
    for (GameObject* o : engine().activeScene().roots())
        if ((light = o->GetComponent<Light>())) break;
    ASSERT_NE(light, nullptr);
    // Face the sun's bearing, level with the ground, from above the start.
    glm::vec3 toSun = -light->transform().forward();
    const glm::vec3 bearing = glm::normalize(glm::vec3(toSun.x, 0.0f, toSun.z));
    LookFrom({0.0f, 4.0f, -560.0f}, bearing);
    const ImageData image = Frame();
    Keep(image, "looks_sky");
    // The disc stands low over the horizon along the light's bearing: the brightest
    // spot of the frame, near white, on the middle column in the top half.
    int best = 0, bestY = -1;
    for (int y = 0; y < kHeight / 2; ++y) {
        const glm::ivec4 p = PixelAt(image, kWidth / 2, y);
        if (p.r + p.g + p.b > best) best = p.r + p.g + p.b, bestY = y;
    }
    EXPECT_GT(best, 3 * 245);
    EXPECT_GT(bestY, kHeight / 8);
    EXPECT_LT(bestY, kHeight / 2 - 4);
    // Away from the sun the upper sky is partly cloud (pale grey-white) and partly blue; a
    // clear sky of the same scene is all blue.
    auto cloudAndBlue = [&](const ImageData& frame) {
        int cloud = 0, blue = 0, all = 0;
        for (int y = 0; y < kHeight / 3; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (std::abs(x - kWidth / 2) < kWidth / 10) continue;  // the sun's glow
                const glm::ivec4 p = PixelAt(frame, x, y);
                ++all;
                if (p.b - p.r < 28 && p.r > 190) ++cloud;
                if (p.b > p.r + 50) ++blue;
            }
        return glm::vec2(cloud, blue) / float(all);
    };
    const glm::vec2 cloudy = cloudAndBlue(image);
    EXPECT_GT(cloudy.x, 0.025f);
    EXPECT_GT(cloudy.y, 0.2f);
    RenderSettings* look = nullptr;
    for (GameObject* o : engine().activeScene().roots())
        if ((look = o->GetComponent<RenderSettings>())) break;
    ASSERT_NE(look, nullptr);
    look->cloudCover = 0.0f;
    const glm::vec2 clear = cloudAndBlue(Frame());
    EXPECT_LT(clear.x, 0.002f);
    EXPECT_GT(clear.y, cloudy.y);
}

TEST_F(LooksRender, TheCabViewShowsADashboardWhoseWheelAndNeedleFollowTheTruck) {
    Load("Sandbox", 1);
    Scene& scene = engine().activeScene();
    GameObject* dash = scene.FindIncludingInactive("Dashboard");
    GameObject* wheel = scene.FindIncludingInactive("CabSteeringWheel");
    GameObject* needle = scene.FindIncludingInactive("SpeedNeedle");
    ASSERT_TRUE(dash && wheel && needle);
    auto drawn = [](GameObject* o) { return o->GetComponent<MeshRenderer>()->enabled(); };
    Frame();
    EXPECT_FALSE(drawn(dash)) << "nothing of the cab's inside is drawn from outside";
    scene.Find("CameraSwitch")->GetComponent<ChangeCameras>()->SetCamera3();
    for (int i = 0; i < 3; ++i) Frame();
    const ImageData cab = Frame();
    Keep(cab, "looks_cab");
    EXPECT_TRUE(drawn(dash) && drawn(wheel) && drawn(needle));
    // The dash fills the bottom of the view in its dark trim, with the pale dials on it;
    // above it the road and the sky show through the windscreen.
    int dark = 0, pale = 0, all = 0;
    for (int y = 3 * kHeight / 5; y < kHeight; ++y)
        for (int x = kWidth / 3; x < 2 * kWidth / 3; ++x, ++all) {
            const glm::ivec4 p = PixelAt(cab, x, y);
            dark += p.r + p.g + p.b < 3 * 110;
            pale += p.r > 200 && p.g > 200 && p.b > 190;
        }
    EXPECT_GT(dark, all / 2);
    EXPECT_GT(pale, 0) << "the dials";
    EXPECT_GT(PixelAt(cab, kWidth / 2, kHeight / 10).b, 150) << "sky through the windscreen";

    // Steering right turns the wheel clockwise as the driver sees it, in step with the front
    // wheels: three quarters of a turn at full lock, so a third of the lock takes its top
    // a quarter turn to the right.
    auto* car = scene.FindWithTag("Player")->GetComponent<CarController>();
    const float lock = TruckByNumber(1).maxSteerAngle;
    for (float axis : {0.0f, 1.0f / 3.0f, -1.0f / 3.0f}) {
        SCOPED_TRACE(axis);
        static const int finger = 0;
        VirtualInput::Primary(engine()).Set("Horizontal", &finger, axis);
        for (int i = 0; i < 40; ++i) Frame();
        const glm::vec3 top = wheel->transform().localRotation * glm::vec3(0.0f, 1.0f, 0.0f);
        const float steer = car->CurrentSteerAngle();
        EXPECT_EQ(steer > 0.1f, axis > 0.0f);
        EXPECT_NEAR(top.x, std::sin(glm::radians(steer / lock * 270.0f)), 0.02f);
        if (axis != 0.0f) {
            EXPECT_GT(axis > 0.0f ? top.x : -top.x, 0.4f) << "a right turn takes the top right";
        }
    }
    VirtualInput::Primary(engine()).Reset();
    // At rest the needle points down-left, at its stop.
    const glm::vec3 pointing = needle->transform().localRotation * glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_LT(pointing.x, -0.5f);
    EXPECT_LT(pointing.y, 0.0f);
}

}  // namespace
}  // namespace gh
