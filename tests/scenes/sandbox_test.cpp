#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "game/vehicle/accessory_brake_lights.h"
#include "game/vehicle/back_button.h"
#include "game/vehicle/forward_button.h"
#include "game/vehicle/truck_table.h"
#include "scenes/sandbox_fixture.h"
#include "scenes/scene_check.h"

namespace gh {
namespace {

int CountNamed(const Scene& scene, const std::string& name) {
    int n = 0;
    for (GameObject* o : scene.objects()) n += o->name == name;
    return n;
}

// Where a point `ahead` metres along the truck's heading shows on screen, 0..1 from the left.
float HeadingOnScreen(SandboxRun& s, float ahead = 15.0f) {
    Camera* cam = Camera::main(s.t.engine());
    const Transform& t = s.truck().transform();
    glm::vec3 f = t.forward();
    f.y = 0.0f;
    return cam->WorldToViewportPoint(t.position() + glm::normalize(f) * ahead, 16.0f / 9.0f).x;
}

TEST(Sandbox, BuildsWithEveryReferenceSetAndOnePedalOfEachKindOnTheHud) {
    SandboxRun s;
    EXPECT_EQ(FindUnsetReferences(s.scene()), std::vector<std::string>{});
    // The track's bare pedals were taken over, not doubled: the truck binds to what it finds
    // by name, so two of a name would leave the visible one dead.
    EXPECT_EQ(CountNamed(s.scene(), "Forward"), 1);
    EXPECT_EQ(CountNamed(s.scene(), "Backward"), 1);
    GameObject& forward = s.Get("Forward");
    GameObject& backward = s.Get("Backward");
    EXPECT_NE(forward.GetComponentInParent<Canvas>(), nullptr);
    EXPECT_EQ(ForwardButton::instance.get(), forward.GetComponent<ForwardButton>());
    EXPECT_EQ(BackButton::instance.get(), backward.GetComponent<BackButton>());
    EXPECT_EQ(ForwardButton::instance->car.get(), &s.driver());
    EXPECT_EQ(BackButton::instance->car.get(), &s.driver());
    EXPECT_EQ(&Camera::main(s.t.engine())->gameObject(), &s.Get("FarCamera"));
    // Every touch target is big enough for a thumb (reference units of the 1280 x 720 canvas).
    for (const char* name : {"Forward", "Backward", "SteeringWheel", "Left", "Right",
                             "CameraButton1", "CameraButton2", "CameraButton3"}) {
        const glm::vec2 size = s.Get(name).GetComponent<RectTransform>()->sizeDelta;
        EXPECT_GE(std::min(size.x, size.y), 96.0f) << name;
    }
}

TEST(Sandbox, ControllerPreferenceShowsTheWheelOrTheButtons) {
    struct Case {
        int stored;  // -1: never set
        bool wheel;
    };
    for (Case c : {Case{-1, false}, Case{0, false}, Case{1, true}}) {
        SandboxRun s(c.stored);
        EXPECT_EQ(s.Get("SteeringWheel").activeInHierarchy(), c.wheel) << c.stored;
        EXPECT_EQ(s.Get("LeftRightButtons").activeInHierarchy(), !c.wheel) << c.stored;
    }
}

// One finger holds the pedal while another steers right, with either control: the truck
// drives off and steers right; lifting the steering finger centres the steering while the
// pedal stays held. Returns how far right the truck's heading moved in the chase view.
float DriveAndSteerRight(int controller) {
    SandboxRun s(controller);
    s.Down(1, s.Centre(s.Get("Forward")));
    s.Seconds(3.0f);
    EXPECT_EQ(s.driver().input, 1);
    EXPECT_GT(s.car().CurrentSpeed(), 8.0f);
    const float before = HeadingOnScreen(s);
    EXPECT_NEAR(before, 0.5f, 0.03f);
    if (controller == 0) {
        s.Down(2, s.Centre(s.Get("Right")));
    } else {
        // A quarter turn clockwise from the top of the wheel.
        const glm::vec2 c = s.Centre(s.Get("SteeringWheel"));
        s.Down(2, c + glm::vec2(0, -100));
        s.t.Frames(1);
        for (int deg = 15; deg <= 90; deg += 15) {
            const float a = glm::radians(float(deg));
            s.Move(2, c + 100.0f * glm::vec2(std::sin(a), -std::cos(a)));
            s.t.Frames(1);
        }
    }
    s.Seconds(0.6f);
    EXPECT_GT(s.car().CurrentSteerAngle(), 5.0f);
    const float moved = HeadingOnScreen(s) - before;
    s.Up(2, {0, 0});
    s.Seconds(1.0f);
    EXPECT_EQ(VirtualInput::Primary(s.t.engine()).Get("Horizontal"), 0.0f);
    EXPECT_EQ(s.car().CurrentSteerAngle(), 0.0f);
    EXPECT_EQ(s.driver().input, 1);
    s.Up(1, {0, 0});
    s.t.Frames(2);
    EXPECT_EQ(s.driver().input, 0);
    return moved;
}

TEST(Sandbox, FingersOnTheHudDriveAndSteerTheTruckToTheRightOfTheView) {
    for (int controller : {0, 1}) {
        SCOPED_TRACE(controller);
        EXPECT_GT(DriveAndSteerRight(controller), 0.02f);
    }
}

// On a desktop the arrow keys drive the truck through the same pedals and axis as a finger.
TEST(Sandbox, ArrowKeysDriveAndSteerTheTruck) {
    SandboxRun s(0);
    s.input.OnKey(Key::Up, true);
    s.Seconds(3.0f);
    EXPECT_EQ(s.driver().input, 1);
    EXPECT_GT(s.car().CurrentSpeed(), 8.0f);
    s.input.OnKey(Key::Right, true);
    s.Seconds(0.6f);
    EXPECT_GT(s.car().CurrentSteerAngle(), 5.0f);
    s.input.OnKey(Key::Right, false);
    s.input.OnKey(Key::Up, false);
    s.t.Frames(2);
    EXPECT_EQ(s.driver().input, 0);
}

// A thumb moved from the back pedal's key to the accelerator's within one frame drives on:
// the let-go does not cancel the new press.
TEST(Sandbox, SwappingFromTheBackKeyToTheAcceleratorInOneFrameDrives) {
    SandboxRun s(0);
    s.input.OnKey(Key::Down, true);
    s.Seconds(2.0f);
    s.input.OnKey(Key::Down, false);
    s.input.OnKey(Key::Up, true);
    s.Seconds(4.0f);
    EXPECT_EQ(s.driver().input, 1);
    EXPECT_GT(s.car().CurrentSpeed(), 5.0f);
}

TEST(Sandbox, LampsGuardsAndEngineNoteFollowTheDriveModel) {
    SandboxRun s(0);
    auto* lights = s.scene().FindObjectOfType<BrakeLights>();
    ASSERT_NE(lights, nullptr);
    AudioSource& engine = *s.Get("Engine").GetComponent<AudioSource>();
    s.Seconds(0.5f);
    const float idlePitch = engine.pitch;
    EXPECT_TRUE(engine.isPlaying());
    EXPECT_EQ(lights->lamp->emissive, glm::vec3(0.0f));

    s.Down(1, s.Centre(s.Get("Forward")));
    s.Down(2, s.Centre(s.Get("Right")));
    s.Seconds(2.0f);
    EXPECT_GT(s.car().Revs, 0.2f);
    EXPECT_GT(engine.pitch, idlePitch + 0.15f);
    // Front guards turn with the steering and ride with their wheels; rear ones only ride.
    const float steer = s.car().CurrentSteerAngle();
    ASSERT_GT(steer, 5.0f);
    for (int i = 0; i < 4; ++i) {
        const Transform& guard = s.Get("Mudguard" + std::to_string(i)).transform();
        const Transform& wheel = s.Get("WheelMesh" + std::to_string(i)).transform();
        EXPECT_NEAR(guard.localEulerAngles().y, i < 2 ? steer : 0.0f, 0.5f) << i;
        EXPECT_LT(glm::distance(guard.localPosition, wheel.localPosition), 1e-4f) << i;
    }
    s.Up(2, {0, 0});

    // Back pedal while rolling forwards brakes, and the lamps glow; letting go puts them out.
    s.Up(1, {0, 0});
    s.Down(3, s.Centre(s.Get("Backward")));
    s.t.Frames(3);
    EXPECT_EQ(s.car().BrakeInput, 1.0f);
    EXPECT_GT(lights->lamp->emissive.r, 0.5f);
    EXPECT_EQ(lights->lamp->color, lights->onColor);
    s.Up(3, {0, 0});
    s.t.Frames(3);
    EXPECT_EQ(lights->lamp->emissive, glm::vec3(0.0f));
    EXPECT_EQ(lights->lamp->color, lights->offColor);
}

TEST(Sandbox, CameraButtonGoesRoundTheThreeViews) {
    SandboxRun s;
    const char* cameras[] = {"FarCamera", "NearCamera", "CabCamera"};
    for (int step = 0; step < 4; ++step) {
        const int view = step % 3;
        EXPECT_EQ(&Camera::main(s.t.engine())->gameObject(), &s.Get(cameras[view])) << step;
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(s.Get("CameraButton" + std::to_string(b + 1)).activeSelf(), b == view);
        // Where the view sits, in the truck's frame: chase views behind and above the
        // truck, the cab view inside the cab.
        s.Seconds(0.5f);
        const glm::vec3 local = glm::inverse(s.truck().transform().worldMatrix()) *
                                glm::vec4(s.Get(cameras[view]).transform().position(), 1.0f);
        const TruckSpec& truckSpec = TruckByNumber(1);
        const glm::vec3 cabLo = truckSpec.cabCentre - truckSpec.cabSize * 0.5f;
        const glm::vec3 cabHi = truckSpec.cabCentre + truckSpec.cabSize * 0.5f;
        if (view == 2) {
            EXPECT_TRUE(glm::all(glm::greaterThan(local, cabLo)) &&
                        glm::all(glm::lessThan(local, cabHi)))
                << local.x << " " << local.y << " " << local.z;
        } else {
            EXPECT_LT(local.z, truckSpec.bodyCentre.z - truckSpec.bodySize.z * 0.5f);
            EXPECT_GT(local.y, cabHi.y);
        }
        s.Tap(s.Get("CameraButton" + std::to_string(view + 1)));
    }
}

}  // namespace
}  // namespace gh
