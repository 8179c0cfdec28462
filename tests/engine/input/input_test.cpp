/*
 * Feeds raw key, mouse, pad and finger events into the input system and checks what the game reads
 * after the next frame. The first tests read keys, axes and touches directly; the later ones
 * follow a key through the on-screen pedals, buttons, wheel and pause menu. Events are given
 * between frames and take effect when a frame runs, so the order of event, frame and check matters
 * throughout. Steering passes through VirtualAxes, where several sources each hold a share of one
 * axis.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/key_press.h"
#include "engine/input/left_right_buttons.h"
#include "engine/input/pause_key.h"
#include "engine/input/steering_wheel.h"
#include "engine/input/virtual_axes.h"
#include "engine/ui/button.h"
#include "support/ui_fixture.h"

namespace gh {
namespace {

TEST(Input, KeyEdgesLastOneFrameAndSeeEveryPressBetweenFrames) {
    UiFixture f;
    f.input.OnKey(Key::E, true);
    f.Frame();
    EXPECT_TRUE(f.input.GetKey(Key::E));
    EXPECT_TRUE(f.input.GetKeyDown(Key::E));
    // No new event arrives, so the key stays held but its down edge is over.
    f.Frame();
    EXPECT_TRUE(f.input.GetKey(Key::E));
    EXPECT_FALSE(f.input.GetKeyDown(Key::E));
    // A tap that starts and ends between two frames still shows its down and its up.
    f.input.OnKey(Key::Q, true);
    f.input.OnKey(Key::Q, false);
    f.input.OnKey(Key::E, false);
    f.Frame();
    EXPECT_TRUE(f.input.GetKeyDown(Key::Q));
    EXPECT_TRUE(f.input.GetKeyUp(Key::Q));
    EXPECT_FALSE(f.input.GetKey(Key::Q));
    EXPECT_TRUE(f.input.GetKeyUp(Key::E));
    f.input.OnKey(Key::LeftAlt, true);
    // Once the window loses focus the release may never arrive, so losing it has to let go of held
    // keys.
    f.input.OnFocusLost();
    f.Frame();
    EXPECT_FALSE(f.input.GetKey(Key::LeftAlt));
}

TEST(Input, HorizontalRampsWithSensitivityAndGravityAndSnapsOnReverse) {
    UiFixture f;
    f.input.OnKey(Key::Right, true);
    f.t.Frames(6);  // 0.1 s at 3 per second
    EXPECT_NEAR(f.input.GetAxis("Horizontal"), 0.3f, 0.02f);
    EXPECT_EQ(f.input.GetAxisRaw("Horizontal"), 1.0f);
    // Together 0.6 s at 3 per second would give 1.8; the axis stops at exactly 1.
    f.t.Seconds(0.5f);
    EXPECT_EQ(f.input.GetAxis("Horizontal"), 1.0f);
    f.input.OnKey(Key::Right, false);
    f.input.OnKey(Key::A, true);  // reversing snaps through 0
    f.Frame();
    // One frame at 3 per second, counted from 0: 3 / 60 = 0.05. Without the snap the axis would
    // still be near 0.95.
    EXPECT_NEAR(f.input.GetAxis("Horizontal"), -0.05f, 0.01f);
    f.input.OnKey(Key::A, false);
    f.t.Seconds(0.5f);
    EXPECT_EQ(f.input.GetAxis("Horizontal"), 0.0f);

    // The pad's stick, past its dead zone, drives the same axes; up on the stick is +Vertical.
    f.input.OnPadAxis(PadAxis::LeftX, 0.1f);
    f.input.OnPadAxis(PadAxis::LeftY, -1.0f);
    f.Frame();
    EXPECT_EQ(f.input.GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(f.input.GetAxis("Vertical"), 1.0f);
}

TEST(Input, PointerAxesComeFromTheMouseOrTheFirstFinger) {
    UiFixture f;
    // Motions within a frame add up to (15, -20) and are scaled by 0.1. Y changes sign, so moving
    // up the screen reads as positive.
    f.input.OnMouseMotion(10, -20);
    f.input.OnMouseMotion(5, 0);
    f.input.OnScroll(0, 1);
    f.Frame();
    EXPECT_FLOAT_EQ(f.input.GetAxis("Mouse X"), 1.5f);
    EXPECT_FLOAT_EQ(f.input.GetAxis("Mouse Y"), 2.0f);
    EXPECT_FLOAT_EQ(f.input.scrollDelta().y, 1.0f);
    // Motion belongs to the frame it came in; with no new event the axis drops straight to 0.
    f.Frame();
    EXPECT_EQ(f.input.GetAxis("Mouse X"), 0.0f);

    f.Down(4, {100, 100});
    f.Down(5, {500, 500});
    f.Frame();
    f.Move(5, {900, 500});  // the second finger does not turn the camera
    // The first finger moves 30 across, which reads 3.0 at the mouse's scale; the other finger's
    // 400 must not be added.
    f.Move(4, {130, 100});
    f.Frame();
    EXPECT_FLOAT_EQ(f.input.GetAxis("Mouse X"), 3.0f);
    ASSERT_EQ(f.input.touches().size(), 2u);
    EXPECT_EQ(f.input.touches()[1].phase, Touch::Phase::Moved);
    EXPECT_EQ(f.input.pointerPosition(), glm::vec2(130, 100));
    f.Up(4, {130, 100});
    f.Up(5, {900, 500});
    f.Frame();
    EXPECT_FALSE(f.input.pointerHeld());

    // An unknown axis reads 0 and is logged once, however often it is asked for. The history is
    // cleared so that its size counts just that line.
    Log::ClearHistory();
    EXPECT_EQ(f.input.GetAxis("Jump"), 0.0f);
    f.input.GetAxis("Jump");
    EXPECT_EQ(Log::History().size(), 1u);
}

TEST(VirtualAxes, SharesAddUpPerRegistryAndReadZeroWhenUnfed) {
    TestEngine t;
    VirtualAxes& a = VirtualInput::Primary(t.engine());
    // Only the addresses are used, as the identity of each source; the values are never read.
    int wheel, keys;
    EXPECT_EQ(a.Get("Horizontal"), 0.0f);
    a.Set("Horizontal", &wheel, 0.7f);
    a.Set("Horizontal", &keys, 0.6f);
    EXPECT_EQ(a.Get("Horizontal"), 1.0f);  // clamped
    EXPECT_EQ(VirtualInput::Secondary(t.engine()).Get("Horizontal"), 0.0f);
    // Setting again replaces that source's share. The wheel's 0.7 was kept in full despite the
    // clamped sum, so 0.7 - 0.2 gives 0.5.
    a.Set("Horizontal", &keys, -0.2f);
    EXPECT_FLOAT_EQ(a.Get("Horizontal"), 0.5f);
    a.ClearSource(&wheel);
    EXPECT_FLOAT_EQ(a.Get("Horizontal"), -0.2f);
    a.Clear("Horizontal", &keys);
    // An axis without sources is not fed, which is a different thing from a source that holds it
    // at 0.
    EXPECT_FALSE(a.IsFed("Horizontal"));

    a.Set("Horizontal", &keys, 0.6f);
    TestEngine next;  // each engine keeps its own
    EXPECT_FALSE(VirtualInput::Primary(next.engine()).IsFed("Horizontal"));
}

struct Pedal : Component, PointerDownHandler, PointerUpHandler {
    int downs = 0, ups = 0;
    void OnPointerDown(const PointerEvent&) override { ++downs; }
    void OnPointerUp(const PointerEvent&) override { ++ups; }
};

// Keys go through the on-screen pedals, so the game sees a finger's path.
TEST(KeyboardDriver, KeysPressTheNamedPedalsAndSteerTheVirtualAxis) {
    UiFixture f;
    // The test connects no key to a pedal; the object names are what the keys find them by.
    auto& forward = f.Box("Forward", {1, 0}, {-100, 100}, {150, 150}).AddComponent<Pedal>();
    auto& backward = f.Box("Backward", {1, 0}, {-300, 100}, {150, 150}).AddComponent<Pedal>();
    f.input.OnKey(Key::W, true);
    f.Frame();
    EXPECT_EQ(forward.downs, 1);
    f.input.OnKey(Key::Up, true);  // a second key for the same pedal is no second press
    // Up still holds the pedal, so letting go of W must not release it. The release comes with the
    // last key.
    f.input.OnKey(Key::W, false);
    f.Frame();
    EXPECT_EQ(forward.downs, 1);
    EXPECT_EQ(forward.ups, 0);
    f.input.OnKey(Key::Up, false);
    // In one frame the last key leaves Forward and the trigger takes Backward, so one pedal goes
    // up as the other goes down.
    f.input.OnPadAxis(PadAxis::TriggerLeft, 1.0f);
    f.Frame();
    EXPECT_EQ(forward.ups, 1);
    EXPECT_EQ(backward.downs, 1);
    f.input.OnPadAxis(PadAxis::TriggerLeft, 0.0f);
    f.Frame();
    EXPECT_EQ(backward.ups, 1);

    f.input.OnKey(Key::D, true);
    // The ramp needs a third of a second to reach 1, and as long to fall back to 0 after the
    // release.
    f.t.Seconds(0.5f);
    EXPECT_EQ(VirtualInput::Primary(f.t.engine()).Get("Horizontal"), 1.0f);
    f.input.OnKey(Key::D, false);
    f.t.Seconds(0.5f);
    // Back at rest the keys withdraw their share instead of leaving a 0 behind.
    EXPECT_FALSE(VirtualInput::Primary(f.t.engine()).IsFed("Horizontal"));
}

TEST(KeyboardDriver, AHeldKeyPressesTheNextScenesPedal) {
    UiFixture f;
    f.Box("Forward", {1, 0}, {-100, 100}, {150, 150}).AddComponent<Pedal>();
    f.input.OnKey(Key::W, true);
    f.Frame();
    // The new scene needs a canvas and a pedal with the same name, as the pedal of the first scene
    // goes away with it.
    f.t.engine().addExtraScene({"Next", [](Scene& s, const ProgressFn&) {
                                    GameObject& c = s.CreateObject("Canvas");
                                    c.AddComponent<Canvas>();
                                    GameObject& p = s.CreateObject("Forward", &c);
                                    p.AddComponent<RectTransform>();
                                    p.AddComponent<Pedal>();
                                }});
    f.t.engine().LoadScene("Next");
    // The first frame ends with the switch and the second lets the held key press the new pedal.
    // No key event is sent in between.
    f.Frame(2);
    auto* pedal = f.t.engine().Find("Forward")->GetComponent<Pedal>();
    EXPECT_EQ(pedal->downs, 1);
    f.input.OnKey(Key::W, false);
    f.Frame();
    EXPECT_EQ(pedal->ups, 1);
}

// A key presses its on-screen button as a finger would: pressed look while held, a click
// when let go; not through a panel over it, and a hidden button lets go without a click.
TEST(KeyPress, AKeyOrPadButtonPressesItsButtonWhereAFingerCould) {
    UiFixture f;
    GameObject& o = f.Box("Camera", {1, 1}, {-100, -100}, {100, 100});
    auto& button = o.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // Sits on the same object as the Button it presses, and takes a key and a pad button side by
    // side.
    auto& key = o.AddComponent<KeyPress>();
    key.key = Key::C;
    key.padButton = PadButton::Y;

    f.input.OnKey(Key::C, true);
    f.Frame();
    EXPECT_TRUE(button.pressed());
    EXPECT_EQ(clicks, 0);
    f.input.OnKey(Key::C, false);
    f.Frame();
    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(clicks, 1);
    f.input.OnPadButton(PadButton::Y, true);
    f.Frame();
    f.input.OnPadButton(PadButton::Y, false);
    f.Frame();
    EXPECT_EQ(clicks, 2);
    // A tap quicker than a frame still clicks.
    f.input.OnKey(Key::C, true);
    f.input.OnKey(Key::C, false);
    f.Frame(2);
    EXPECT_EQ(clicks, 3);

    f.input.OnKey(Key::C, true);
    f.Frame();
    // Hidden while the key is down: the release that follows must not count as a click.
    o.SetActive(false);
    f.input.OnKey(Key::C, false);
    f.Frame();
    EXPECT_EQ(clicks, 3);
    // Shown again, so that in the next check only the panel can stop the press.
    o.SetActive(true);

    // A panel drawn over it takes the press.
    f.Box("Panel", {0.5f, 0.5f}, {0, 0}, {4000, 4000});
    f.input.OnKey(Key::C, true);
    f.Frame();
    EXPECT_FALSE(button.pressed());
    f.input.OnKey(Key::C, false);
    f.Frame();
    EXPECT_EQ(clicks, 3);
}

// Steering with the keys shows on the on-screen controls: the wheel turns with the axis
// without adding to it, and the button on the side it turns to looks pressed.
TEST(SteeringControls, ShowTheTurnTheKeysGive) {
    UiFixture f;
    GameObject& wheelObject = CreateSteeringWheel(f.t.scene(), f.canvas->gameObject());
    auto& wheel = *wheelObject.GetComponent<SteeringWheel>();
    GameObject& pair = CreateLeftRightButtons(f.t.scene(), f.canvas->gameObject());
    Button& left = *pair.FindChild("Left")->GetComponent<Button>();
    Button& right = *pair.FindChild("Right")->GetComponent<Button>();
    auto shows = [&](float clockwiseDegrees) {  // the wheel is drawn turned this far
        // A positive turn about +Z is counterclockwise, hence the minus sign.
        const glm::quat want = glm::angleAxis(glm::radians(-clockwiseDegrees), glm::vec3(0, 0, 1));
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped. Above 0.9999 the two differ by less than about 1.6 degrees.
        return std::abs(glm::dot(want, wheelObject.transform().localRotation)) > 0.9999f;
    };

    f.input.OnKey(Key::D, true);
    f.t.Seconds(0.5f);
    EXPECT_EQ(VirtualInput::Primary(f.t.engine()).Get("Horizontal"), 1.0f);  // the keys' share alone
    // A full axis shows as the wheel's full angle, clockwise for right and the other way for left.
    EXPECT_TRUE(shows(wheel.maxAngle));
    EXPECT_TRUE(right.lit);
    EXPECT_FALSE(left.lit);
    f.input.OnKey(Key::D, false);
    f.input.OnKey(Key::A, true);
    // Long enough for the axis to snap to 0 and ramp to -1, which takes a third of a second.
    f.t.Seconds(0.5f);
    EXPECT_TRUE(left.lit);
    EXPECT_FALSE(right.lit);
    EXPECT_TRUE(shows(-wheel.maxAngle));
    f.input.OnKey(Key::A, false);
    f.t.Seconds(0.5f);
    EXPECT_FALSE(left.lit);
    EXPECT_TRUE(shows(0.0f));
    // With the keys let go nothing feeds the axis, so the wheel has left no share of its own. The
    // reading of 1 above is clamped and could not show an extra one.
    EXPECT_FALSE(VirtualInput::Primary(f.t.engine()).IsFed("Horizontal"));
}

// Opens and closes the panel that PauseKey is also given, so the effect of one press decides what
// the next one does. The panel must be set before either operation runs.
struct Menu : Component {
    int pauses = 0, resumes = 0;
    Ref<GameObject> panel;
    void Pause() {
        ++pauses;
        panel->SetActive(true);
    }
    void Resume() {
        ++resumes;
        panel->SetActive(false);
    }
    void ListOperations(OperationList& ops) override {
        ops.add("Pause", &Menu::Pause);
        ops.add("Resume", &Menu::Resume);
    }
};

TEST(PauseKey, EscapePausesAndClosesThePauseMenu) {
    UiFixture f;
    GameObject& panel = f.Box("PauseMenu", {0.5f, 0.5f}, {0, 0}, {400, 300});
    panel.SetActive(false);
    auto& menu = f.t.scene().CreateObject("Controller").AddComponent<Menu>();
    menu.panel = &panel;
    auto& key = f.t.scene().CreateObject("Keys").AddComponent<PauseKey>();
    // The listeners are bound by the names that Menu lists in ListOperations.
    key.onPause.AddListener(&menu, "Pause");
    key.onResume.AddListener(&menu, "Resume");
    key.pauseMenu = &panel;
    EXPECT_TRUE(key.onPause.listeners()[0].valid());

    // Three presses alternate: the first pauses, the second finds the panel open and resumes, the
    // third pauses again. That makes two pauses and one resume, with the panel left open.
    for (int i = 0; i < 3; ++i) {
        f.input.OnKey(Key::Escape, true);
        f.Frame();
        f.input.OnKey(Key::Escape, false);
        f.Frame();
    }
    EXPECT_EQ(menu.pauses, 2);
    EXPECT_EQ(menu.resumes, 1);
    EXPECT_TRUE(panel.activeSelf());

    // Held still by something else (an offer on screen): Escape does not pause over it.
    panel.SetActive(false);
    f.t.engine().setTimeScale(0.0f);
    f.input.OnKey(Key::Escape, true);
    f.Frame();
    f.input.OnKey(Key::Escape, false);
    f.Frame();
    EXPECT_EQ(menu.pauses, 2);
    f.t.engine().setTimeScale(1.0f);
}

}  // namespace
}  // namespace gh
