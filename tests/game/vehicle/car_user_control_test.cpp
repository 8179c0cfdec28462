/*
 * Presses the touch pedals, sets the axes and runs engine frames, then checks what arrives at the
 * vehicle. A pointer event on a button sets the driver's input to 1, 0 or -1, and a step turns
 * that and the steering axis into the car's accelerator, brake and wheel angle. The buttons are
 * reached through static instances, so two tests also pin down which button and which truck hold
 * that link after a scene loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/virtual_axes.h"
#include "game/vehicle/drive_car.h"
#include "game/vehicle/truck_fixture.h"

namespace gh {
namespace {

TEST(CarUserControl, AnyReleaseStopsAndTheLaterPressWins) {
    struct Case {
        std::vector<std::string> events;  // "F+" press Forward, "B-" release Backward, ...
        int input;
    };
    const Case cases[] = {
        {{"F+"}, 1},
        {{"B+"}, -1},
        {{"F+", "B+", "F-"}, 0},  // releasing Forward while Backward is held: coast
        {{"F+", "B+"}, -1},
        {{"B+", "F+"}, 1},
        {{"B+", "B-"}, 0},
    };
    TruckFixture f(1);
    for (const Case& c : cases) {
        // All cases share one truck, and a case such as "F+" ends with its pedal still down, so
        // the input goes back to rest before the next sequence.
        f.driver().PointerUp();
        std::string trace;
        for (const std::string& e : c.events) {
            trace += e + " ";
            const bool down = e[1] == '+';
            const PointerEvent touch;
            if (e[0] == 'F')
                down ? ForwardButton::instance->OnPointerDown(touch)
                     : ForwardButton::instance->OnPointerUp(touch);
            else
                down ? BackButton::instance->OnPointerDown(touch)
                     : BackButton::instance->OnPointerUp(touch);
        }
        EXPECT_EQ(f.driver().input, c.input) << trace;
    }
}

TEST(CarUserControl, EveryStepHandsAxisAndPedalToTheDriveModel) {
    struct Case {
        float axis;
        int input;
        // steerShare gives only a direction, or zero for centred. The pedals are compared as
        // values, and braking is positive: input -1 means accel 0 and brake 1.
        float steerShare, accel, brake;
    };
    const Case cases[] = {
        {0.0f, 1, 0.0f, 1.0f, 0.0f},  // nothing feeds the axis: wheels straight
        {-0.5f, 0, -0.5f, 0.0f, 0.0f},
        {3.0f, -1, 1.0f, 0.0f, 1.0f},
    };
    TruckFixture f(4);
    for (const Case& c : cases) {
        VirtualInput::Primary(f.test.engine()).Set("Horizontal", this, c.axis);
        f.driver().input = c.input;
        // The wheels turn towards the axis at the steering rate, which leaves a few steps
        // no time to come back to the middle: start each case from straight ahead.
        for (int i = 0; i < 25 && c.steerShare == 0.0f; ++i) f.Step();
        // A centred case has run 26 steps of 0.02 s, 0.52 s in all, before it is read. A turned
        // one gets this step alone, so only the sign of its angle is checked.
        f.Step();
        const float steer = f.wheel[0]->steerAngle;
        EXPECT_EQ(steer, f.car->CurrentSteerAngle());
        if (c.steerShare == 0.0f) {
            EXPECT_EQ(steer, 0.0f) << c.axis;
        } else {
            EXPECT_GT(steer * c.steerShare, 0.0f) << c.axis;  // the axis's way
        }
        EXPECT_FLOAT_EQ(f.car->AccelInput, c.accel);
        EXPECT_FLOAT_EQ(f.car->BrakeInput, c.brake);
    }
}

TEST(CarUserControl, ButtonsRegisterOnceAndTheNewSceneTakesOver) {
    TestEngine test;
    // Once the second scene has loaded, the pointer from the first is only compared, never
    // followed.
    ForwardButton* first[2] = {};
    for (int load = 0; load < 2; ++load) {
        test.engine().addExtraScene(
            {"Pedals" + std::to_string(load), [](Scene& s, const ProgressFn&) {
                 s.CreateObject("Forward").AddComponent<ForwardButton>();
                 // A second button of the same kind must not take the instance from the first.
                 s.CreateObject("Forward2").AddComponent<ForwardButton>();
                 s.CreateObject("Backward").AddComponent<BackButton>();
             }});
        Scene& scene = test.engine().LoadSceneNow("Pedals" + std::to_string(load));
        first[load] = scene.Find("Forward")->GetComponent<ForwardButton>();
        EXPECT_EQ(ForwardButton::instance.get(), first[load]) << load;
        EXPECT_EQ(BackButton::instance.get(), scene.Find("Backward")->GetComponent<BackButton>());
    }
    EXPECT_NE(first[0], first[1]);
}

TEST(CarUserControl, TheTruckThatStartsLastOwnsBothButtons) {
    TestEngine test;
    test.engine().addExtraScene({"Two", [](Scene& s, const ProgressFn&) {
                                     s.CreateObject("Forward").AddComponent<ForwardButton>();
                                     s.CreateObject("Backward").AddComponent<BackButton>();
                                     BuildTruck(s, 1, {0, 0, 0}, 0.0f);
                                     BuildTruck(s, 2, {10, 0, 0}, 0.0f);
                                 }});
    Scene& scene = test.engine().LoadSceneNow("Two");
    // A frame of no length lets both trucks start and claim the buttons before the links are read.
    test.engine().Frame(0.0f);
    CarUserControl* second = scene.Find("Truck2")->GetComponent<CarUserControl>();
    EXPECT_EQ(ForwardButton::instance->car.get(), second);
    EXPECT_EQ(BackButton::instance->car.get(), second);
    EXPECT_EQ(second->forwardButton.get(), ForwardButton::instance.get());
    EXPECT_EQ(second->backButton.get(), BackButton::instance.get());
}

TEST(DriveCar, MovesAndTurnsFromTheSecondAxisRegistry) {
    TestEngine test;
    Scene& scene = test.EmptyScene();
    GameObject& o = scene.CreateObject("Mover");
    o.AddComponent<DriveCar>();
    VirtualInput::Primary(test.engine()).Set("Vertical", this, -1.0f);  // another registry: ignored
    VirtualInput::Secondary(test.engine()).Set("Vertical", this, 0.5f);
    // 50 frames of 0.02 s make one second, so axis 0.5 at 10 units a second ends at z = 5. The -1
    // in the primary registry would have driven it backwards.
    test.Frames(50, 0.02f);
    EXPECT_NEAR(o.transform().position().z, 0.5f * 10.0f * 1.0f, 1e-3f);
    // With the forward axis at zero the next second only turns: a full axis gives 100 degrees.
    VirtualInput::Secondary(test.engine()).Set("Vertical", this, 0.0f);
    VirtualInput::Secondary(test.engine()).Set("Horizontal", this, 1.0f);
    test.Frames(50, 0.02f);
    EXPECT_NEAR(o.transform().eulerAngles().y, 100.0f, 1e-2f);
}

}  // namespace
}  // namespace gh
