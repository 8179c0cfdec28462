// A truck as it is drawn while it drives the Sandbox: wheels that spin and ride the
// suspension, dust on the gravel, exhaust with the revs.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/scene.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_emitter.h"
#include "game/vehicle/accessory_body_lean.h"
#include "game/vehicle/truck_table.h"
#include "scenes/sandbox_fixture.h"
#include "scenes/sandbox_layout.h"

namespace gh {
namespace {

size_t Puffs(SandboxRun& s, const char* emitter) {
    return s.Get(emitter).GetComponent<ParticleEmitter>()->particles().size();
}

TEST(TruckMotion, WheelsSpinWithTheRoadAndRideTheirSprings) {
    SandboxRun s(0);
    s.Seconds(1.0f);  // settled on its springs
    GameObject& wheel = s.Get("WheelMesh2");
    WheelCollider& collider = *s.Get("Wheel2").GetComponent<WheelCollider>();
    const TruckSpec& spec = TruckByNumber(SandboxLayoutData().truck);
    // At rest the wheel hangs where its spring holds it, below the mount by the travel left.
    const float rest = wheel.transform().localPosition.y;
    EXPECT_NEAR(rest, spec.wheelPosition(2).y + spec.suspensionTravel * (collider.compression() - 0.5f),
                0.08f);
    s.input.OnKey(Key::Up, true);
    s.Seconds(2.0f);
    // Spinning forward: the wheel's up direction turns over towards the front.
    glm::vec3 before = wheel.transform().localRotation * glm::vec3(0, 1, 0);
    s.t.Frames(1);
    glm::vec3 after = wheel.transform().localRotation * glm::vec3(0, 1, 0);
    EXPECT_GT(glm::length(after - before), 0.02f) << "the wheel turns frame by frame";
    s.input.OnKey(Key::Up, false);
    EXPECT_GT(s.car().CurrentSpeed(), 8.0f);
}

TEST(TruckMotion, DustRisesOnTheGravelAndTheExhaustPuffsWithTheRevs) {
    SandboxRun s(0);
    s.Seconds(1.0f);
    EXPECT_EQ(Puffs(s, "WheelDust"), 0u) << "no dust standing still";
    const size_t idle = Puffs(s, "Exhaust");
    EXPECT_GT(idle, 0u) << "a thin stream at idle";
    s.input.OnKey(Key::Up, true);
    s.Seconds(1.5f);
    EXPECT_GT(Puffs(s, "Exhaust"), idle) << "thicker with the throttle";
    s.Seconds(1.5f);
    EXPECT_GT(Puffs(s, "WheelDust"), 5u) << "dust off the gravel lane";
    s.input.OnKey(Key::Up, false);
}

TEST(TruckMotion, TheBodySquatsPullingAwayAndDivesUnderTheBrake) {
    SandboxRun s(0);
    s.Seconds(1.0f);
    BodyLean& lean = *s.Get("Body").GetComponent<BodyLean>();
    EXPECT_NEAR(lean.lean().y, 0.0f, 0.2f) << "level at rest";
    s.input.OnKey(Key::Up, true);
    s.Seconds(0.5f);
    EXPECT_LT(lean.lean().y, -0.3f) << "nose up as it pulls away";
    s.Seconds(2.5f);
    s.input.OnKey(Key::Up, false);
    s.input.OnKey(Key::Down, true);
    s.Seconds(0.4f);
    EXPECT_GT(lean.lean().y, 0.3f) << "nose down under the brake";
    EXPECT_LE(lean.lean().y, lean.maxDegrees);
    s.input.OnKey(Key::Down, false);
    const glm::vec3 nose = s.Get("Body").transform().localRotation * glm::vec3(0, 0, 1);
    EXPECT_LT(nose.y, 0.0f) << "the drawn body is what dips";
    s.Seconds(4.0f);
    EXPECT_NEAR(lean.lean().y, 0.0f, 0.3f) << "settles again at rest";
}

}  // namespace
}  // namespace gh
