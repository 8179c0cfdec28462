#pragma once
// A truck on the real scenes' ground, headless: the open world or a career level loaded as
// the game loads them, the truck put where a check needs it at the speed it needs, and the
// on-screen pedals and steering worked as a thumb would.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/virtual_axes.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/frontend/game_boot.h"
#include "game/state/menu_scene_flags.h"
#include "game/vehicle/car_controller.h"
#include "scenes/pedal_thumb.h"
#include "support/test_engine.h"

namespace gh {

struct RealGroundDrive {
    TestEngine t{true};
    CarController* car = nullptr;

    /// Boots `scene` ("OpenWorld" or "LevelN") with truck `truck` chosen in the garage.
    RealGroundDrive(const std::string& scene, int truck) {
        for (int n = 1; n <= 14; ++n) MenuSceneFlags::Truck(n) = n == truck;
        BootGame(t.engine(), scene);
        Steps(1);
        car = t.scene().FindObjectOfType<CarController>();
        EXPECT_NE(car, nullptr) << scene;
    }

    /// Drives truck `truck` of the scene from now on (the open world holds all of them), as if
    /// it had been chosen: the one driven so far is put away.
    void SwitchTo(int truck) {
        Pedal(0);
        Steer(0.0f);
        car->gameObject().SetActive(false);
        GameObject* next = t.scene().FindIncludingInactive("Truck" + std::to_string(truck));
        ASSERT_NE(next, nullptr) << truck;
        next->SetActive(true);
        Steps(1);
        car = next->GetComponent<CarController>();
    }

    void Steps(int n) { t.Frames(n, Time::kFixedStep); }
    Transform& transform() const { return car->gameObject().transform(); }
    RigidBody& body() const { return *car->gameObject().GetComponent<RigidBody>(); }
    glm::vec3 position() const { return transform().position(); }
    /// Heading about the vertical in degrees, 0 along +Z, growing clockwise from above.
    float heading() const {
        const glm::vec3 f = transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    /// Cosine of the body's tilt from upright.
    float upright() const { return glm::dot(transform().up(), glm::vec3(0, 1, 0)); }

    /// Puts the truck at `at` (on the ground: its wheels' height) heading `headingDeg`,
    /// rolling forwards at `mph`.
    void Place(const glm::vec3& at, float headingDeg, float mph) {
        transform().setPosition(at);
        transform().setEulerAngles({0.0f, headingDeg, 0.0f});
        body().setVelocity(transform().forward() * (mph / CarController::kMph));
        body().setAngularVelocity(glm::vec3(0.0f));
    }

    void Steer(float value) { VirtualInput::Primary(t.engine()).Set("Horizontal", this, value); }
    /// 1 the accelerator, -1 the back pedal, 0 neither: one thumb on one pedal.
    void Pedal(int want) { thumb_.Press(want); }

private:
    PedalThumb thumb_;
};

/// True when nothing but the ground stands in a lane `halfWidth` either side of the line
/// from `from` along the level direction `dir` for `length` metres: the lane is cast in short
/// pieces that follow the ground given by `groundY`.
template <class GroundY>
bool LaneIsClear(Scene& scene, const RigidBody& truck, glm::vec2 from, glm::vec2 dir, float length,
                 float halfWidth, GroundY&& groundY) {
    PhysicsWorld& world = PhysicsWorld::Of(scene);
    const glm::vec2 side(dir.y, -dir.x);
    // Short pieces at two heights: on a slope a long one would run into the ground and
    // hide what stands behind the rise.
    constexpr float kPiece = 2.0f;
    for (float s = 0.0f; s < length; s += kPiece)
        for (float x = -halfWidth; x <= halfWidth; x += 0.5f)  // no trunk slips between
            for (float lift : {0.5f, 1.5f}) {
                const glm::vec2 p = from + dir * s + side * x;
                const glm::vec3 origin(p.x, groundY(p) + lift, p.y);
                RaycastHit hit;
                if (world.Raycast(origin, glm::vec3(dir.x, 0.0f, dir.y), kPiece, hit) &&
                    hit.collider->shape() != ColliderShape::Heightfield && hit.rigidbody != &truck)
                    return false;
            }
    return true;
}

/// Signed difference b - a of two headings in degrees, in (-180, 180].
inline float HeadingChange(float a, float b) {
    return std::remainder(b - a, 360.0f);
}

}  // namespace gh
