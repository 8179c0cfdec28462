/*
 * Plays simulated fingers on the on-screen controls and checks what reaches buttons, the steering
 * wheel, the slider and the virtual axis. A test issues Down, Move and Up with a finger id, then
 * runs a Frame and looks at the outcome; the id ties the events of one finger together, so several
 * can be held at once. Recorder counts the events an object receives, and Drive sets up a pedal
 * and a wheel for the tests that need both. Positions are screen pixels with y growing downwards.
 */
#include <gtest/gtest.h>

#include "engine/input/left_right_buttons.h"
#include "engine/input/steering_wheel.h"
#include "engine/input/virtual_axes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "support/ui_fixture.h"

namespace gh {
namespace {

/// Counts what reaches an object, as a pedal's own component would see it.
struct Recorder : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler {
    int downs = 0, ups = 0, clicks = 0, pauses = 0;
    void OnPointerDown(const PointerEvent&) override { ++downs; }
    void OnPointerUp(const PointerEvent&) override { ++ups; }
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
    void Pause() { ++pauses; }
    // Makes Pause callable by its name, which is how the button's click listener finds it.
    void ListOperations(OperationList& ops) override { ops.add("Pause", &Recorder::Pause); }
};

float Horizontal(UiFixture& f) {
    return VirtualInput::Primary(f.t.engine()).Get("Horizontal");
}

// A button anchored to the bottom right corner plus a steering wheel. Button and Recorder sit on
// the same object, so both must get the same pointer events. The raw pointers refer to objects in
// the fixture's scene and are not owned here.
struct Drive : UiFixture {
    Drive() {
        forward = &Box("Forward", {1, 0}, {-120, 120}, {160, 160});
        forward->AddComponent<Button>();
        pedal = &forward->AddComponent<Recorder>();
        wheelObject = &CreateSteeringWheel(t.scene(), canvas->gameObject());
        wheel = wheelObject->GetComponent<SteeringWheel>();
        Frame();
    }
    /// Drags finger `id` a quarter turn clockwise around the wheel, starting at its top.
    void TurnQuarter(int64_t id) {
        const glm::vec2 c = Center(*wheelObject);
        Down(id, c + glm::vec2(0, -100));
        Frame();
        // The turn is made in steps of 10 degrees with a frame after each. With y pointing down, 0
        // degrees is (0, -100), the top, and 90 degrees is (100, 0), the right side.
        for (int deg = 10; deg <= 90; deg += 10) {
            const float a = glm::radians(float(deg));
            Move(id, c + 100.0f * glm::vec2(std::sin(a), -std::cos(a)));
            Frame();
        }
    }
    GameObject* forward;
    Recorder* pedal;
    GameObject* wheelObject;
    SteeringWheel* wheel;
};

TEST(UiTouch, OneFingerHoldsForwardWhileAnotherSteers) {
    Drive d;
    d.Down(1, d.Center(*d.forward));
    d.Frame();
    d.TurnQuarter(2);
    EXPECT_NEAR(d.wheel->angle(), 90.0f, 0.5f);
    // The axis is the wheel angle as a share of its maximum angle.
    EXPECT_NEAR(Horizontal(d), 90.0f / d.wheel->maxAngle, 0.01f);
    EXPECT_TRUE(d.forward->GetComponent<Button>()->pressed());

    // A third finger on the wheel cannot take it over.
    const glm::vec2 c = d.Center(*d.wheelObject);
    d.Down(3, c + glm::vec2(-100, 0));
    d.Frame();
    // Moving from the left side to the bottom is a quarter turn counter-clockwise, which would
    // bring the angle back to about 0 if this finger had any say.
    d.Move(3, c + glm::vec2(0, 100));
    d.Frame();
    EXPECT_NEAR(d.wheel->angle(), 90.0f, 0.5f);
    d.Up(3, c);

    d.Up(2, c + glm::vec2(100, 0));
    d.Frame();
    EXPECT_GT(Horizontal(d), 0.0f);  // springing back, not snapped
    // Half a second is enough for the spring to reach exactly 0, and from then on the wheel must
    // also stop feeding the axis.
    d.t.Seconds(0.5f);
    EXPECT_EQ(Horizontal(d), 0.0f);
    EXPECT_FALSE(VirtualInput::Primary(d.t.engine()).IsFed("Horizontal"));
    EXPECT_EQ(d.wheel->angle(), 0.0f);
    EXPECT_EQ(d.pedal->downs, 1);
    EXPECT_EQ(d.pedal->ups, 0);  // Forward is still held by the first finger

    d.Up(1, d.Center(*d.forward));
    d.Frame();
    EXPECT_EQ(d.pedal->ups, 1);
    EXPECT_FALSE(d.forward->GetComponent<Button>()->pressed());
}

TEST(UiTouch, ReleaseGoesToWhatWasPressedAndClickNeedsToLiftOverIt) {
    Drive d;
    Button& button = *d.forward->GetComponent<Button>();
    button.onClick.AddListener(d.pedal, "Pause");
    const glm::vec2 on = d.Center(*d.forward);

    d.Down(1, on);
    d.Frame();
    EXPECT_EQ(button.targetGraphic->stateTint, button.pressedColor);
    d.Move(1, {300, 300});  // slides off the button
    d.Frame();
    d.Up(1, {300, 300});
    d.Frame();
    // The release reaches the pedal although the finger was lifted elsewhere; without it a pedal
    // would stay stuck down.
    EXPECT_EQ(d.pedal->ups, 1);
    EXPECT_EQ(d.pedal->clicks, 0);
    EXPECT_EQ(d.pedal->pauses, 0);
    EXPECT_EQ(button.targetGraphic->stateTint, button.normalColor);

    d.Down(1, on);
    // The button is 160 units wide, so 30 pixels from its centre is well inside.
    d.Move(1, on + glm::vec2(30, 0));  // still over it
    d.Up(1, on + glm::vec2(30, 0));
    d.Frame();  // all three in one frame
    EXPECT_EQ(d.pedal->downs, 2);
    EXPECT_EQ(d.pedal->ups, 2);
    EXPECT_EQ(d.pedal->clicks, 1);
    EXPECT_EQ(d.pedal->pauses, 1);  // the click called the bound operation by name

    // Pressing elsewhere and lifting over the button is no click either.
    d.Down(1, {300, 300});
    d.Up(1, on);
    d.Frame();
    EXPECT_EQ(d.pedal->clicks, 1);
}

TEST(UiTouch, HitsGoToTheTopmostThatTakesPointers) {
    UiFixture f;
    GameObject& below = f.Box("Below", {0.5f, 0.5f}, {0, 0}, {300, 300});
    auto& belowRec = below.AddComponent<Recorder>();
    GameObject& above = f.Box("Above", {0.5f, 0.5f}, {0, 0}, {200, 200});
    auto& aboveRec = above.AddComponent<Recorder>();
    GameObject& icon = f.Box("Icon", {0.5f, 0.5f}, {0, 0}, {50, 50}, &above);  // no handler
    const glm::vec2 mid(640, 360);
    // Press and release fall into the same frame, at the centre of the 1280x720 screen where all
    // the boxes overlap.
    auto tap = [&] {
        f.Down(7, mid);
        f.Up(7, mid);
        f.Frame();
    };

    tap();  // the icon is hit; its parent handles it
    EXPECT_EQ(aboveRec.clicks, 1);
    EXPECT_EQ(belowRec.clicks, 0);

    auto& group = above.AddComponent<CanvasGroup>();
    group.interactable = false;  // swallowed: nobody responds
    tap();
    EXPECT_EQ(aboveRec.clicks, 1);
    EXPECT_EQ(belowRec.clicks, 0);

    group.blocksRaycasts = false;  // passes through to what lies below
    tap();
    EXPECT_EQ(belowRec.clicks, 1);

    // The group blocks and responds again, so the next tap can only reach Below because Above is
    // inactive.
    group.blocksRaycasts = true;
    group.interactable = true;
    icon.GetComponent<Image>()->raycastTarget = false;
    above.SetActive(false);
    tap();
    EXPECT_EQ(belowRec.clicks, 2);
    EXPECT_EQ(aboveRec.clicks, 1);
}

TEST(UiTouch, FocusLossAndHidingReleaseHeldControls) {
    Drive d;
    d.Down(1, d.Center(*d.forward));
    d.Frame();
    d.TurnQuarter(2);
    ASSERT_GT(Horizontal(d), 0.0f);

    d.wheelObject->SetActive(false);  // the controller switch hides the wheel mid-turn
    // Checked without running a frame: hiding the wheel must clear the axis at once, since it is
    // no longer there to spring back.
    EXPECT_EQ(Horizontal(d), 0.0f);

    d.input.OnFocusLost();
    d.Frame();
    EXPECT_EQ(d.pedal->ups, 1);
    // Losing focus sends the release but no click, even though the finger was still over the
    // button.
    EXPECT_EQ(d.pedal->clicks, 0);
    EXPECT_FALSE(d.ui.IsPointerCaptured(1));
    d.Up(1, d.Center(*d.forward));  // the late lift of a released finger does nothing
    d.Frame();
    EXPECT_EQ(d.pedal->ups, 1);
}

TEST(UiTouch, LeftRightButtonsWriteTheAxisWhileHeld) {
    UiFixture f;
    GameObject& pair = CreateLeftRightButtons(f.t.scene(), f.canvas->gameObject());
    GameObject& left = *pair.FindChild("Left");
    GameObject& right = *pair.FindChild("Right");
    f.Down(1, f.Center(left));
    EXPECT_GE(left.GetComponent<RectTransform>()->rect().size().x, 96.0f);  // touch target
    f.Frame();
    EXPECT_EQ(Horizontal(f), -1.0f);
    f.Down(2, f.Center(right));
    f.Frame();
    // Both held cancel out: -1 + 1 = 0.
    EXPECT_EQ(Horizontal(f), 0.0f);
    // Lifted away from the button on purpose; the release must still end the left press and leave
    // only the right one.
    f.Up(1, {0, 0});
    f.Frame();
    EXPECT_EQ(Horizontal(f), 1.0f);
    f.Up(2, f.Center(right));
    f.Frame();
    EXPECT_EQ(Horizontal(f), 0.0f);
}

TEST(UiTouch, SliderFollowsTheDragAndMovesItsFill) {
    UiFixture f;
    GameObject& track = f.Box("Volume", {0.5f, 0.5f}, {0, 0}, {400, 100});
    GameObject& fill = f.Box("Fill", {0, 0}, {0, 0}, {0, 0}, &track);
    fill.GetComponent<RectTransform>()->Stretch();
    auto& slider = track.AddComponent<Slider>();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    slider.fillRect = fill.GetComponent<RectTransform>();
    float reported = -1;
    slider.onValueChanged = [&](float v) { reported = v; };

    // The track is 400 wide and centred on x = 640, so it starts at 440: (540 - 440) / 400 = 0.25,
    // times 10 gives 2.5.
    f.Down(1, {440 + 100, 360});  // a quarter along the track
    f.Frame();
    EXPECT_EQ(slider.value(), 3.0f);  // 2.5 rounds up
    f.Move(1, {440 + 390, 360});
    f.Move(1, {2000, 360});  // beyond the end: clamped
    f.Frame();
    EXPECT_EQ(slider.value(), 10.0f);
    EXPECT_EQ(reported, 10.0f);
    f.Up(1, {2000, 360});
    // Values set from code are clamped as well, here from -4 to 0, and this call reports the
    // change.
    slider.SetValue(-4);
    EXPECT_EQ(slider.value(), 0.0f);
    EXPECT_EQ(slider.fillRect->anchorMax.x, 0.0f);
    slider.SetValueWithoutNotify(5);
    // Still the 0 reported by SetValue above. The silent setter skips the callback but moves the
    // fill to 5 / 10 = 0.5.
    EXPECT_EQ(reported, 0.0f);
    EXPECT_EQ(slider.fillRect->anchorMax.x, 0.5f);
}

}  // namespace
}  // namespace gh
