#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/game_object.h"
#include "game/vehicle/camera_chase_camera.h"
#include "support/test_engine.h"

namespace gh {
namespace {

// Rolling hills: a truck drives over them with the camera behind.
float Hills(const glm::vec3& p) {
    return 7.0f * std::sin(p.z / 11.0f) + 1.5f * std::sin(p.x / 5.0f);
}

struct ChaseRig {
    TestEngine test;
    Scene& scene = test.EmptyScene();
    GameObject& truck = scene.CreateObject("Truck");
    GameObject& eye = scene.CreateObject("Camera");
    ChaseCamera& chase;

    explicit ChaseRig(ChaseCamera::View view) : chase(eye.AddComponent<ChaseCamera>(view)) {
        chase.target = &truck;
    }

    // Drives for `seconds`: `pose(t, position, yawDegrees)` places the truck before each frame.
    void Drive(float seconds, float dt, const std::function<void(float, glm::vec3&, float&)>& pose,
               const std::function<void()>& eachFrame = {}) {
        const int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i) {
            glm::vec3 p;
            float yaw;
            clock += dt;  // the truck's pose at the end of this frame
            pose(clock, p, yaw);
            truck.transform().setPosition(p);
            truck.transform().setEulerAngles({0, yaw, 0});
            test.engine().Frame(dt);
            if (eachFrame) eachFrame();
        }
    }
    float clock = 0.0f;
};

TEST(ChaseCamera, NeverGoesUnderTheGround) {
    for (auto view : {ChaseCamera::View::FarChase, ChaseCamera::View::NearChase}) {
        ChaseRig rig(view);
        rig.chase.groundHeight = [](const glm::vec3& p) { return std::optional<float>(Hills(p)); };
        float worst = 1e9f;
        // Down into the valleys and round a bend, so the hill behind rises above the truck.
        rig.Drive(
            30.0f, 1.0f / 60.0f,
            [](float t, glm::vec3& p, float& yaw) {
                p = {20.0f * std::sin(t / 6.0f), 0.0f, 18.0f * t};
                p.y = Hills(p);
                yaw = 45.0f * std::cos(t / 6.0f);
            },
            [&] {
                const glm::vec3 e = rig.eye.transform().position();
                worst = std::min(worst, e.y - Hills(e));
            });
        EXPECT_GE(worst, rig.chase.groundClearance - 1e-3f);
    }
}

// Sideways and vertical shake of the camera while the truck drives straight with a bouncy
// suspension and a wobbling heading: the view must stay far calmer than the truck.
TEST(ChaseCamera, SmoothsBumpsAndSteeringWobble) {
    ChaseRig rig(ChaseCamera::View::FarChase);
    float lo = 1e9f, hi = -1e9f, left = 1e9f, right = -1e9f;
    auto pose = [](float t, glm::vec3& p, float& yaw) {
        p = {0.0f, 0.15f * std::sin(t * 2 * 3.14159f * 7.0f), 20.0f * t};
        yaw = 3.0f * std::sin(t * 2 * 3.14159f * 5.0f);
    };
    rig.Drive(2.0f, 1.0f / 60.0f, pose);  // settle
    rig.Drive(3.0f, 1.0f / 60.0f, pose, [&] {
        const glm::vec3 e = rig.eye.transform().position();
        lo = std::min(lo, e.y);
        hi = std::max(hi, e.y);
        left = std::min(left, e.x);
        right = std::max(right, e.x);
    });
    // The truck bounces 0.3 m and a rigid mount would swing 13 m × sin 3° ≈ 0.68 m each side.
    EXPECT_LT(hi - lo, 0.3f * 0.25f);
    EXPECT_LT(right - left, 2 * 0.68f * 0.25f);
}

TEST(ChaseCamera, SameFollowAtAnyFrameRate) {
    auto pose = [](float t, glm::vec3& p, float& yaw) {
        yaw = std::min(90.0f, t * 60.0f);  // a sharp turn after a straight
        p = {t * 4.0f, std::min(t, 1.0f) * 2.0f, t * 15.0f};
    };
    ChaseRig slow(ChaseCamera::View::NearChase), fast(ChaseCamera::View::NearChase);
    slow.Drive(2.0f, 1.0f / 30.0f, pose);
    fast.Drive(2.0f, 1.0f / 120.0f, pose);
    EXPECT_LT(glm::distance(slow.eye.transform().position(), fast.eye.transform().position()),
              0.05f);
}

TEST(ChaseCamera, JumpsStraightToItsPlaceWhenSwitchedOnOrAfterATeleport) {
    ChaseRig rig(ChaseCamera::View::FarChase);
    rig.eye.SetActive(false);
    rig.truck.transform().setPosition({100, 3, 200});
    rig.truck.transform().setEulerAngles({0, 90, 0});  // facing +x
    rig.test.Frames(1);
    rig.eye.SetActive(true);
    rig.test.Frames(1);
    const glm::vec3 expected = glm::vec3(100, 3, 200) + glm::vec3(-13.0f, 5.5f, 0.0f);
    EXPECT_LT(glm::distance(rig.eye.transform().position(), expected), 1e-3f);
    EXPECT_GT(rig.eye.transform().forward().x, 0.9f);

    rig.truck.transform().setPosition({-500, 3, 0});
    rig.test.Frames(1);
    EXPECT_LT(glm::distance(rig.eye.transform().position(), glm::vec3(-513.0f, 8.5f, 0.0f)), 1e-3f);
}

TEST(ChaseCamera, CabViewRidesInTheCab) {
    ChaseRig rig(ChaseCamera::View::Cab);
    rig.Drive(1.0f, 1.0f / 60.0f, [](float t, glm::vec3& p, float& yaw) {
        p = {0.0f, 1.0f, 10.0f * t};
        yaw = 20.0f * t;
    });
    const Transform& truck = rig.truck.transform();
    const glm::vec3 seat = truck.position() + truck.rotation() * rig.chase.offset;
    EXPECT_LT(glm::distance(rig.eye.transform().position(), seat), 1e-4f);
    EXPECT_GT(glm::dot(rig.eye.transform().forward(), truck.forward()), 0.99f);
}

}  // namespace
}  // namespace gh
