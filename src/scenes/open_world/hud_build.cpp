#include "scenes/open_world/hud_build.h"

#include "engine/core/scene.h"
#include "engine/input/control_sprites.h"
#include "engine/input/left_right_buttons.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/vehicle/back_button.h"
#include "game/vehicle/forward_button.h"
#include "scenes/open_world/hud_icons.h"
#include "scenes/open_world/ui_parts.h"

namespace gh::ow {

namespace {

using namespace ui;

constexpr glm::vec2 kGas{132.0f, 236.0f};
constexpr glm::vec2 kBrake{132.0f, 176.0f};
constexpr float kPedalGap = 28.0f;

// A pedal at the bottom right; `working` ones drive, the others only look the part (shown
// in place of the working ones when the tank is empty).
GameObject& Pedal(Scene& scene, GameObject& canvas, const char* name, glm::vec2 pos, glm::vec2 size,
                  const glm::vec4& color, bool working) {
    GameObject& o = Node(scene, canvas, name, {1, 0}, {1, 0}, pos, size);
    auto& img = o.AddComponent<Image>();
    img.color = working ? color : glm::vec4(0.45f, 0.45f, 0.45f, 0.6f);
    img.cornerRadius = 22.0f;
    GameObject& arrow =
        Node(scene, o, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, glm::vec2(0.7f * size.x));
    Icon(arrow, ControlSprites::Arrow(1), kInk)
        .gameObject()
        .transform()
        .setLocalEulerAngles({0.0f, 0.0f, name[0] == 'F' ? 90.0f : -90.0f});
    if (!working) return o;
    o.AddComponent<Button>().pressedColor = {0.75f, 0.75f, 0.75f, 1.0f};
    return o;
}

// A gauge bar: a dark track and a fill image over it, on a row of the top-left panel.
Image& Bar(Scene& scene, GameObject& row, const char* name, glm::vec2 pos, glm::vec2 size,
           const glm::vec4& color) {
    GameObject& track =
        Node(scene, row, std::string(name) + "Track", {0, 0.5f}, {0, 0.5f}, pos, size);
    Icon(track, HudIcons::RoundedBar(), {0.0f, 0.0f, 0.0f, 0.55f});
    GameObject& fill = Node(scene, row, name, {0, 0.5f}, {0, 0.5f}, pos, size);
    Image& img = Icon(fill, HudIcons::RoundedBar(), color);
    img.fillMethod = FillMethod::Horizontal;
    img.fillOrigin = 0;
    return img;
}

// A sign left of a gauge: an icon and a word, in one colour.
GameObject& Sign(Scene& scene, GameObject& row, const char* name, ImagePtr icon, const char* word,
                 const glm::vec4& color) {
    GameObject& o = Node(scene, row, name, {0, 0.5f}, {0, 0.5f}, {0, 0}, {150, 44});
    GameObject& glyph = Node(scene, o, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0}, {40, 40});
    Icon(glyph, std::move(icon), color);
    GameObject& text = Node(scene, o, "Word", {0, 0.5f}, {0, 0.5f}, {46, 0}, {104, 40});
    Label(scene, text, word, kSmall, TextAlign::MiddleLeft, color).bold = true;
    return o;
}

void TopLeft(Scene& scene, GameObject& canvas, HudRefs& h) {
    GameObject& panel =
        Node(scene, canvas, "Readouts", {0, 1}, {0, 1}, {kMargin, -kMargin}, {470, 214});
    Plate(panel, kPlate, 18.0f);
    GameObject& money = Node(scene, panel, "Gold", {0, 1}, {0, 1}, {16, -12}, {440, 56});
    GameObject& coin = Node(scene, money, "Coin", {0, 0.5f}, {0, 0.5f}, {0, 0}, {50, 50});
    Icon(coin, HudIcons::Coin(), kGold);
    GameObject& gold = Node(scene, money, "Total", {0, 0.5f}, {0, 0.5f}, {62, 0}, {370, 56});
    h.goldText = &Label(scene, gold, "0", kBig, TextAlign::MiddleLeft, kGold);
    h.goldText->bold = true;
    GameObject& cargo = Node(scene, panel, "Cargo", {0, 1}, {0, 1}, {16, -70}, {440, 36});
    GameObject& crate = Node(scene, cargo, "Crate", {0, 0.5f}, {0, 0.5f}, {6, 0}, {32, 32});
    Icon(crate, HudIcons::Crate(), kInk);
    GameObject& value = Node(scene, cargo, "Value", {0, 0.5f}, {0, 0.5f}, {50, 0}, {390, 36});
    h.cargoText = &Label(scene, value, "Cargo Value: 0", kText, TextAlign::MiddleLeft);

    GameObject& fuel = Node(scene, panel, "Fuel", {0, 1}, {0, 1}, {16, -132}, {440, 44});
    h.fuelSign = &Sign(scene, fuel, "FuelSign", HudIcons::FuelPump(), "FUEL", kInk);
    h.lowFuelSign = &Sign(scene, fuel, "LowFuelSign", HudIcons::FuelPump(), "LOW!", kRed);
    h.tankFullSign = &Sign(scene, fuel, "TankFullSign", HudIcons::FuelPump(), "FULL", kGreen);
    h.fuelGauge = &Bar(scene, fuel, "FuelGauge", {148, 0}, {284, 30}, kGold).gameObject();

    GameObject& boost = Node(scene, panel, "Boost", {0, 1}, {0, 1}, {16, -180}, {440, 36});
    GameObject& bolt = Node(scene, boost, "Bolt", {0, 0.5f}, {0, 0.5f}, {4, 0}, {34, 34});
    Icon(bolt, HudIcons::Lightning(), kInk);
    GameObject& word = Node(scene, boost, "Word", {0, 0.5f}, {0, 0.5f}, {46, 0}, {104, 34});
    Label(scene, word, "BOOST", kSmall, TextAlign::MiddleLeft).bold = true;
    h.boostFill = &Bar(scene, boost, "BoostBar", {148, 0}, {284, 22}, kRed);
    h.boostBar = &h.boostFill->gameObject();
    h.boostFill->fillAmount = 0.0f;
}

void RightSide(Scene& scene, GameObject& canvas, HudRefs& h) {
    for (int i = 0; i < 3; ++i) {
        static const char* kViews[] = {"FAR", "NEAR", "CAB"};
        Button& b = IconButton(scene, canvas, "CameraButton" + std::to_string(i + 1),
                               ControlSprites::Wheel(), {1, 1}, {1, 1}, {-kMargin, -kMargin}, kInk);
        GameObject& label =
            Node(scene, b.gameObject(), "View", {0.5f, 0}, {0.5f, 1}, {0, -2}, {140, 28});
        Label(scene, label, kViews[i], kSmall, TextAlign::UpperCenter);
        h.cameraButtons[i] = &b.gameObject();
    }
    const float x = -kMargin - kButton - 24.0f;
    h.pauseButton = &IconButton(scene, canvas, "PauseButton", HudIcons::Pause(), {1, 1}, {1, 1},
                                {x, -kMargin}, kInk)
                         .gameObject();
    h.noMusicButton = &IconButton(scene, canvas, "NoMusicButton", HudIcons::Music(), {1, 1}, {1, 1},
                                  {x - kButton - 24.0f, -kMargin}, kInk)
                           .gameObject();
    h.musicButton = &IconButton(scene, canvas, "MusicButton", HudIcons::MusicOff(), {1, 1}, {1, 1},
                                {x - kButton - 24.0f, -kMargin}, {1, 1, 1, 0.6f})
                         .gameObject();
    // The boost button sits over the pedals, where the thumb already is.
    const glm::vec2 boostAt{-kMargin - 20.0f, kMargin + kGas.y + 36.0f};
    Button& boost = IconButton(scene, canvas, "ThunderButton", HudIcons::Lightning(), {1, 0},
                               {1, 0}, boostAt, kGold);
    boost.gameObject().GetComponent<Image>()->color = {0.55f, 0.42f, 0.05f, 0.85f};
    h.boostButton = &boost.gameObject();
    GameObject& fake =
        Node(scene, canvas, "ThunderButtonFake", {1, 0}, {1, 0}, boostAt, glm::vec2(kButton));
    Plate(fake, kPlate, 0.5f * kButton);
    GameObject& glyph =
        Node(scene, fake, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, glm::vec2(0.58f * kButton));
    Icon(glyph, HudIcons::Lightning(), {1, 1, 1, 0.35f});
    h.boostButtonFake = &fake;
}

void Countdown(Scene& scene, GameObject& canvas, HudRefs& h) {
    GameObject& o = Node(scene, canvas, "CountDownQuickDelivery", {0.5f, 1}, {0.5f, 1},
                         {0, -kMargin}, {250, 76});
    Plate(o, {0.35f, 0.12f, 0.45f, 0.78f}, 20.0f);
    GameObject& clock = Node(scene, o, "Clock", {0, 0.5f}, {0, 0.5f}, {16, 0}, {50, 50});
    Icon(clock, HudIcons::Clock(), kInk);
    GameObject& text = Node(scene, o, "Time", {0, 0.5f}, {0, 0.5f}, {76, 0}, {160, 60});
    h.clockText = &Label(scene, text, "5 : 20", kBig, TextAlign::MiddleLeft);
    h.clockText->bold = true;
    h.countdown = &o;
}

}  // namespace

HudRefs BuildHud(Scene& scene) {
    HudRefs h;
    GameObject& canvas = scene.CreateObject("HUD");
    canvas.AddComponent<RectTransform>().Stretch();
    canvas.AddComponent<Canvas>();
    h.canvas = &canvas;

    h.forward = &Pedal(scene, canvas, "Forward", {-kMargin, kMargin}, kGas, kGreen, true);
    h.forward->AddComponent<ForwardButton>();
    h.backward = &Pedal(scene, canvas, "Backward", {-kMargin - kGas.x - kPedalGap, kMargin}, kBrake,
                        kRed, true);
    h.backward->AddComponent<BackButton>();
    h.forwardFake = &Pedal(scene, canvas, "ForwardFake", {-kMargin, kMargin}, kGas, kGreen, false);
    h.backwardFake = &Pedal(scene, canvas, "BackwardFake", {-kMargin - kGas.x - kPedalGap, kMargin},
                            kBrake, kRed, false);
    h.forwardFake->SetActive(false);
    h.backwardFake->SetActive(false);
    h.volanButton = &CreateSteeringWheel(scene, canvas, 290.0f);
    h.volanButton->GetComponent<RectTransform>()->anchoredPosition = glm::vec2(kMargin + 145.0f);
    h.leftRightButtons = &CreateLeftRightButtons(scene, canvas, 150.0f, 36.0f);
    h.leftRightButtons->GetComponent<RectTransform>()->anchoredPosition = glm::vec2(kMargin);

    TopLeft(scene, canvas, h);
    RightSide(scene, canvas, h);
    Countdown(scene, canvas, h);
    return h;
}

}  // namespace gh::ow
