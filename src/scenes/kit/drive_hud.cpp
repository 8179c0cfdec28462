/*
 * Assembles the driving controls under one new canvas and returns raw pointers to the pieces in a
 * DriveHud. BuildDriveHud makes the canvas root first, because each helper parents its objects to
 * it, then adds pedals, steering, camera buttons, gauge and empty panels. Pictures come from
 * HudSprites and sizes from hud_style; many offsets are sums of those sizes, so changing one
 * constant also moves its neighbours. No click is bound to the camera buttons here: the caller
 * wires them through the returned pointers.
 */
#include "scenes/kit/drive_hud.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/key_press.h"
#include "engine/input/left_right_buttons.h"
#include "engine/input/steering_wheel.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/vehicle/accessory_speed_readout.h"
#include "game/vehicle/back_button.h"
#include "game/vehicle/forward_button.h"
#include "game/vehicle/pedal_names.h"
#include "scenes/kit/hud_sprites.h"
#include "scenes/kit/hud_style.h"
#include "scenes/kit/hud_widgets.h"

namespace gh {
namespace {

using namespace hud;

void PressedLook(GameObject& o) {
    auto& b = o.AddComponent<Button>();
    b.pressedColor = kPressed;
}

// The scene's own pedal object when it has one at the root, else a new one; either way
// under `canvas`, placed and dressed.
template <class PedalT>
GameObject& Pedal(Scene& scene, GameObject& canvas, const char* name, ImagePtr sprite,
                  glm::vec2 pos, glm::vec2 size) {
    GameObject* o = scene.FindIncludingInactive(name);
    // Only a root object without a RectTransform is adopted. One that has a parent or is already a
    // UI element is left alone and a new pedal is made, so both branches reach the AddComponent
    // below without a RectTransform.
    if (o && !o->parent() && !o->GetComponent<RectTransform>()) {
        o->SetParent(&canvas);
    } else {
        o = &scene.CreateObject(name, &canvas);
    }
    auto& rt = o->AddComponent<RectTransform>();
    // Anchor and pivot are both the bottom right corner, so a negative x in `pos` moves the pedal
    // left, in from the screen edge.
    rt.SetAnchor({1.0f, 0.0f});
    rt.pivot = {1.0f, 0.0f};
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    auto& img = o->AddComponent<Image>();
    img.sprite = std::move(sprite);
    PressedLook(*o);
    // An adopted pedal may already carry its behaviour; the check keeps it from getting a second
    // one.
    if (!o->GetComponent<PedalT>()) o->AddComponent<PedalT>();
    return *o;
}

GameObject& SteeringWheelControl(Scene& scene, GameObject& canvas) {
    GameObject& wheel = CreateSteeringWheel(scene, canvas, kWheelDiameter);
    auto& rt = *wheel.GetComponent<RectTransform>();
    // Half the diameter is added to the margin, 36 + 145 = 181 on both axes, while the arrow pair
    // uses the bare margin.
    rt.anchoredPosition = glm::vec2(kMargin + kWheelDiameter * 0.5f);
    auto& img = *wheel.GetComponent<Image>();
    img.sprite = HudSprites::Wheel();
    img.color = kInk;
    return wheel;
}

GameObject& ArrowButtons(Scene& scene, GameObject& canvas) {
    GameObject& pair = CreateLeftRightButtons(scene, canvas, kArrowButton, kArrowGap);
    pair.GetComponent<RectTransform>()->anchoredPosition = glm::vec2(kMargin);
    // The children are looked up by name, so these strings must match the names
    // CreateLeftRightButtons gives them.
    for (const auto& [name, dir] : {std::pair{"Left", -1}, std::pair{"Right", 1}}) {
        GameObject* b = pair.FindChild(name);
        auto& img = *b->GetComponent<Image>();
        img.sprite = HudSprites::ArrowButton(dir);
        img.color = kInk;
        b->GetComponent<Button>()->pressedColor = kPressed;
    }
    return pair;
}

void CameraButtons(Scene& scene, GameObject& canvas, DriveHud& hud) {
    static const char* kViewNames[] = {"FAR", "NEAR", "CAB"};
    for (int i = 0; i < 3; ++i) {
        // All three buttons get the same position; index i ties together the object name, the
        // caption and the slot in `cameraButtons`.
        GameObject& b = UiNode(scene, canvas, "CameraButton" + std::to_string(i + 1), {1, 1},
                               {1, 1}, {-kMargin, -kMargin}, glm::vec2(kRoundButton));
        b.AddComponent<Image>().sprite = HudSprites::CameraButton();
        PressedLook(b);
        // Every view's button answers to the same key and pad button, so the shortcut stays the
        // same whichever of them is showing.
        auto& key = b.AddComponent<KeyPress>();
        key.key = Key::C;
        key.padButton = PadButton::Y;
        // Hangs the caption below the disc: its top centre sits 4 units under the button's bottom
        // edge.
        GameObject& label = UiNode(scene, b, "View", {0.5f, 0.0f}, {0.5f, 1.0f}, {0, -4},
                                   {kRoundButton + 40.0f, kSmallText + 6.0f});
        AddLabel(scene, label, "Text", kViewNames[i], kSmallText, TextAlign::UpperCenter, kInk);
        hud.cameraButtons[i] = &b;
    }
}

void SpeedGauge(Scene& scene, GameObject& canvas, DriveHud& hud) {
    // Top right beside the camera button: clear of the truck and of the thumbs.
    GameObject& panel =
        UiNode(scene, canvas, "Speed", {1.0f, 1.0f}, {1.0f, 1.0f},
               {-kMargin - kRoundButton - 28.0f, -kMargin * 0.5f}, glm::vec2(kGauge));
    // A corner radius of half the panel's size turns the square plate into a circle.
    AddPlate(panel, kGauge * 0.5f, kPlate);
    // Track and band start at half past seven and sweep clockwise to half past four.
    auto ring = [&](const char* name, glm::vec4 color, float fill) -> Image& {
        GameObject& o = scene.CreateObject(name, &panel);
        o.AddComponent<RectTransform>().Stretch();
        // Turning the ring 45 degrees clockwise centres the open quarter at the bottom. The sprite
        // is a plain ring, so only the fill's ends show the turn.
        o.transform().setLocalEulerAngles({0.0f, 0.0f, -45.0f});
        auto& img = o.AddComponent<Image>();
        img.sprite = HudSprites::Ring();
        img.color = color;
        img.raycastTarget = false;
        img.fillMethod = FillMethod::Radial360;
        img.fillOrigin = 0;
        img.fillClockwise = true;
        img.fillAmount = fill;
        return img;
    };
    // 0.75 of a turn is the 270 degree scale. The band shares that geometry, so its fill matches
    // the full track at 0.75, not at 1.
    ring("Track", kPlateEdge, 0.75f);
    Image& band = ring("Band", kAccent, 0.0f);
    GameObject& number =
        UiNode(scene, panel, "Number", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 8}, {kGauge, kBigText});
    Text& text = AddLabel(scene, number, "Text", "0", kBigText, TextAlign::MiddleCenter, kInk);
    GameObject& unit =
        UiNode(scene, panel, "Unit", {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 22}, {kGauge, kSmallText});
    AddLabel(scene, unit, "Text", "MPH", kSmallText, TextAlign::MiddleCenter, kInkDim);
    auto& readout = panel.AddComponent<SpeedReadout>();
    readout.number = &text;
    readout.gauge = &band;
    hud.speedPanel = &panel;
    hud.speedText = &text;
    hud.speedReadout = &readout;
}

}  // namespace

void ShowSteeringControl(const DriveHud& hud, int controllerType) {
    // Any value other than 1 selects the arrow buttons. Controls that are null are skipped.
    const bool wheel = controllerType == 1;
    if (hud.volanButton) hud.volanButton->SetActive(wheel);
    if (hud.leftRightButtons) hud.leftRightButtons->SetActive(!wheel);
}

DriveHud BuildDriveHud(Scene& scene) {
    DriveHud hud;
    GameObject& root = scene.CreateObject("DriveHud");
    root.AddComponent<RectTransform>().Stretch();
    hud.canvas = &root.AddComponent<Canvas>();
    hud.root = &root;

    hud.forward = &Pedal<ForwardButton>(scene, root, kForwardPedalName, HudSprites::GasPedal(),
                                        {-kMargin, kMargin}, kGasPedal);
    // The brake stands left of the gas pedal: -36 - 132 - 28 = -196, which leaves a 28 unit gap
    // between them.
    hud.backward = &Pedal<BackButton>(scene, root, kBackwardPedalName, HudSprites::BrakePedal(),
                                      {-kMargin - kGasPedal.x - kPedalGap, kMargin}, kBrakePedal);
    hud.volanButton = &SteeringWheelControl(scene, root);
    hud.leftRightButtons = &ArrowButtons(scene, root);
    // Both controls now exist, and this hides the arrows so the wheel is the default. Called
    // before the pointers were set, it would skip them and leave both showing.
    ShowSteeringControl(hud, 1);
    CameraButtons(scene, root, hud);
    SpeedGauge(scene, root, hud);

    hud.topLeft =
        &UiNode(scene, root, "TopLeft", {0, 1}, {0, 1}, {kMargin, -kMargin}, {440.0f, 220.0f});
    hud.topCentre =
        &UiNode(scene, root, "TopCentre", {0.5f, 1}, {0.5f, 1}, {0, -kMargin}, {520.0f, 140.0f});
    // Starts 36 + 104 + 48 = 188 units down, clear of the camera button's caption, which ends at
    // 172.
    hud.rightColumn =
        &UiNode(scene, root, "RightColumn", {1, 1}, {1, 1},
                {-kMargin, -kMargin - kRoundButton - 48.0f}, {kRoundButton + 40.0f, 420.0f});
    return hud;
}

}  // namespace gh
