/*
 * Builds the driving HUD of the open world on top of the shared driving kit and gathers pointers
 * to its parts in one HudRefs. BuildHud makes the kit first, because the helpers hang their
 * objects on its root, corner, centre and column. The helpers write the pointers they create into
 * the same HudRefs, which BuildHud then returns by value. Objects that stand in for one another,
 * such as a pedal and its grey copy, are built at the same place, so their active state decides
 * what the player sees.
 */
#include "scenes/open_world/hud_build.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/input/key_press.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/openworld/fuel_caption.h"
#include "scenes/kit/drive_hud.h"
#include "scenes/kit/hud_widgets.h"
#include "scenes/open_world/hud_icons.h"
#include "scenes/open_world/ui_parts.h"
#include "scenes/open_world/wayfinding_layout.h"

namespace gh::ow {

namespace {

using namespace hud;

// A grey, lifeless copy of a pedal in its place: shown instead of the working one when the
// tank is empty.
GameObject& InertCopy(Scene& scene, GameObject& canvas, const GameObject& pedal, const char* name) {
    // The copy takes its rectangle from the pedal at this moment, so the pedal has to be laid out
    // already, and moving it later leaves the copy behind. The pedal must carry a RectTransform
    // and an Image, as both are dereferenced unchecked.
    const auto& from = *pedal.GetComponent<RectTransform>();
    GameObject& o = UiNode(scene, canvas, name, from.anchorMin, from.pivot, from.anchoredPosition,
                           from.sizeDelta);
    auto& img = o.AddComponent<Image>();
    img.sprite = pedal.GetComponent<Image>()->sprite;
    img.color = {0.45f, 0.45f, 0.45f, 0.55f};
    // Starts hidden because it covers the working pedal exactly.
    o.SetActive(false);
    return o;
}

// A gauge bar: a dark track and a fill image over it.
Image& Bar(Scene& scene, GameObject& row, const char* name, glm::vec2 pos, glm::vec2 size,
           const glm::vec4& color) {
    // Track and fill share one rectangle, so lowering the fill uncovers the dark track. The
    // returned Image is the fill, and callers that take its gameObject() get the fill object, not
    // the track.
    GameObject& track =
        UiNode(scene, row, std::string(name) + "Track", {0, 0.5f}, {0, 0.5f}, pos, size);
    Icon(track, HudIcons::RoundedBar(), {0.0f, 0.0f, 0.0f, 0.55f});
    GameObject& fill = UiNode(scene, row, name, {0, 0.5f}, {0, 0.5f}, pos, size);
    Image& img = Icon(fill, HudIcons::RoundedBar(), color);
    // Horizontal filling lets the level be set through fillAmount, as the boost bar does when it
    // starts at 0.
    img.fillMethod = FillMethod::Horizontal;
    img.fillOrigin = 0;
    return img;
}

// A sign left of a gauge: an icon and a word, in one colour.
GameObject& Sign(Scene& scene, GameObject& row, const char* name, ImagePtr icon, const char* word,
                 const glm::vec4& color) {
    // The parts add up to the box: a 40 wide icon, a gap of 6, then a 104 wide word box from 46 to
    // 150.
    GameObject& o = UiNode(scene, row, name, {0, 0.5f}, {0, 0.5f}, {0, 0}, {150, 44});
    GameObject& glyph = UiNode(scene, o, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0}, {40, 40});
    Icon(glyph, std::move(icon), color);
    GameObject& text = UiNode(scene, o, "Word", {0, 0.5f}, {0, 0.5f}, {46, 0}, {104, 40});
    AddLabel(scene, text, "Text", word, kSmallText, TextAlign::MiddleLeft, color);
    return o;
}

// Gold and cargo value with what the load pays, the fuel gauge and the boost bar, on one
// plate at the top left.
void Readouts(Scene& scene, GameObject& corner, HudRefs& h) {
    // Rows hang from the panel's top and are placed by hand: gold runs from -10 to -66, cargo to
    // -102, pay to -130, fuel from -136 to -180 and boost from -186 to -222, inside a height of
    // 240. Making one row taller means shifting those below it.
    GameObject& panel = UiNode(scene, corner, "Readouts", {0, 1}, {0, 1}, {0, 0}, {440, 240});
    AddPlate(panel, kCorner, kPlate);
    GameObject& money = UiNode(scene, panel, "Gold", {0, 1}, {0, 1}, {16, -10}, {410, 56});
    GameObject& coin = UiNode(scene, money, "Coin", {0, 0.5f}, {0, 0.5f}, {0, 0}, {50, 50});
    Icon(coin, HudIcons::Coin(), kAccent);
    GameObject& gold = UiNode(scene, money, "Total", {0, 0.5f}, {0, 0.5f}, {62, 0}, {200, 56});
    h.goldText =
        &AddLabel(scene, gold, "Text", "0", kBigText * 0.8f, TextAlign::MiddleLeft, kAccent);
    h.goldBox = &gold;
    GameObject& note = UiNode(scene, money, "DebtNote", {1, 0.5f}, {1, 0.5f}, {0, 0}, {190, 56});
    h.debtNote = &AddLabel(scene, note, "Text", "", kSmallText, TextAlign::MiddleRight, kStop);
    h.debtNote->wrap = true;
    // What is hidden is the label's own object, not the DebtNote box around it, so showing the
    // note means activating debtNote's gameObject().
    h.debtNote->gameObject().SetActive(false);
    GameObject& cargo = UiNode(scene, panel, "Cargo", {0, 1}, {0, 1}, {16, -66}, {410, 36});
    GameObject& crate = UiNode(scene, cargo, "Crate", {0, 0.5f}, {0, 0.5f}, {6, 0}, {32, 32});
    Icon(crate, HudIcons::Crate(), kInk);
    GameObject& value = UiNode(scene, cargo, "Value", {0, 0.5f}, {0, 0.5f}, {50, 0}, {360, 36});
    h.cargoText =
        &AddLabel(scene, value, "Text", "Cargo Value: 0", kBodyText, TextAlign::MiddleLeft, kInk);
    // The x of 66 is the cargo row's 16 plus the 50 of its value text, so the pay lines up under
    // the cargo value.
    GameObject& pays = UiNode(scene, panel, "Pays", {0, 1}, {0, 1}, {66, -102}, {360, 28});
    h.payText = &AddLabel(scene, pays, "Text", "", kSmallText, TextAlign::MiddleLeft, kAccent);

    GameObject& fuel = UiNode(scene, panel, "Fuel", {0, 1}, {0, 1}, {16, -136}, {410, 44});
    // The three signs and the caption are stacked at the left end of the row, and Sign leaves them
    // active, so they rely on being switched for one to be readable.
    h.fuelSign = &Sign(scene, fuel, "FuelSign", HudIcons::FuelPump(), "FUEL", kInk);
    h.lowFuelSign = &Sign(scene, fuel, "LowFuelSign", HudIcons::FuelPump(), "LOW!", kStop);
    h.tankFullSign = &Sign(scene, fuel, "TankFullSign", HudIcons::FuelPump(), "FULL", kGo);
    // The gauge's caption: the fuel sign's look, dimmed, wherever no sign shows (none does
    // on a full tank), so the gauge is labelled from the first frame.
    GameObject& caption = Sign(scene, fuel, "FuelCaption", HudIcons::FuelPump(), "FUEL", kInkDim);
    auto& captions = fuel.AddComponent<FuelCaption>();  // on the row: it hides the caption
    captions.caption = &caption;
    // The signs have to exist by now, since their pointers are handed over here. A further sign
    // placed on this spot needs adding to the list too, or the caption is not told of it.
    captions.signs = {h.fuelSign, h.lowFuelSign, h.tankFullSign};
    h.fuelGauge = &Bar(scene, fuel, "FuelGauge", {140, 0}, {262, 30}, kAccent).gameObject();

    GameObject& boost = UiNode(scene, panel, "Boost", {0, 1}, {0, 1}, {16, -186}, {410, 36});
    GameObject& bolt = UiNode(scene, boost, "Bolt", {0, 0.5f}, {0, 0.5f}, {4, 0}, {34, 34});
    Icon(bolt, HudIcons::Lightning(), kInk);
    GameObject& word = UiNode(scene, boost, "Word", {0, 0.5f}, {0, 0.5f}, {46, 0}, {94, 34});
    AddLabel(scene, word, "Text", "BOOST", kSmallText, TextAlign::MiddleLeft, kInk);
    // Same x and width as the fuel gauge, so the two bars line up, ending at 402 in rows 410 wide.
    h.boostFill = &Bar(scene, boost, "BoostBar", {140, 0}, {262, 22}, kStop);
    h.boostFill->fillAmount = 0.0f;
    h.boostBar = &h.boostFill->gameObject();
}

// Pause and music under the camera switch; the boost button over the brake pedal, next to
// the thumb on the accelerator (the column's music button already sits above that one).
void Buttons(Scene& scene, const DriveHud& kit, HudRefs& h) {
    GameObject& column = *kit.rightColumn;
    h.pauseButton = &IconButton(scene, column, "PauseButton", HudIcons::Pause(), {0.5f, 1},
                                {0.5f, 1}, {0, 0}, kInk)
                         .gameObject();
    // One button height plus a gap of 20 below the pause button. Both music buttons use this
    // offset and so cover each other. The plain notes are on noMusicButton and the struck-out ones
    // on musicButton, so go by the icon when wiring them.
    const glm::vec2 music{0, -ui::kButton - 20.0f};
    h.noMusicButton = &IconButton(scene, column, "NoMusicButton", HudIcons::Music(), {0.5f, 1},
                                  {0.5f, 1}, music, kInk)
                           .gameObject();
    h.musicButton = &IconButton(scene, column, "MusicButton", HudIcons::MusicOff(), {0.5f, 1},
                                {0.5f, 1}, music, kInkDim)
                         .gameObject();

    // Measured from the bottom right corner, with the pivot there too. The first three terms reach
    // the brake pedal's right edge, and half the difference in width centres the button over the
    // pedal: a pedal 60 wider than the button moves it 30 further left. Vertically it clears the
    // pedal by 28.
    const glm::vec2 at{-kMargin - kGasPedal.x - kPedalGap - 0.5f * (kBrakePedal.x - ui::kButton),
                       kMargin + kBrakePedal.y + 28.0f};
    Button& boost = IconButton(scene, *kit.root, "ThunderButton", HudIcons::Lightning(), {1, 0},
                               {1, 0}, at, kAccent);
    // Recolours the Image on the button object itself, so this has to follow IconButton.
    boost.gameObject().GetComponent<Image>()->color = {0.5f, 0.38f, 0.04f, 0.85f};
    auto& key = boost.gameObject().AddComponent<KeyPress>();
    key.key = Key::Space;
    key.padButton = PadButton::X;
    h.boostButton = &boost.gameObject();
    // Same anchor, pivot and position as the working button, so either can replace the other
    // without a jump. It gets no Button or KeyPress here.
    GameObject& fake =
        UiNode(scene, *kit.root, "ThunderButtonFake", {1, 0}, {1, 0}, at, glm::vec2(ui::kButton));
    AddPlate(fake, 0.5f * ui::kButton, kPlate);
    GameObject& glyph = UiNode(scene, fake, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                               glm::vec2(0.58f * ui::kButton));
    Icon(glyph, HudIcons::Lightning(), {1, 1, 1, 0.35f});
    h.boostButtonFake = &fake;
}

// The plate hangs kCountdownBelow under the top of the centre slot, which BuildHud also hands out
// as compassSlot, so the offset has to leave room for the compass.
void Countdown(Scene& scene, GameObject& centre, HudRefs& h) {
    GameObject& o = UiNode(scene, centre, "CountDownQuickDelivery", {0.5f, 1}, {0.5f, 1},
                           {0, -layout::kCountdownBelow}, {250, 76});
    AddPlate(o, 20.0f, {0.35f, 0.12f, 0.45f, 0.78f});
    GameObject& clock = UiNode(scene, o, "Clock", {0, 0.5f}, {0, 0.5f}, {16, 0}, {50, 50});
    Icon(clock, HudIcons::Clock(), kInk);
    GameObject& text = UiNode(scene, o, "Time", {0, 0.5f}, {0, 0.5f}, {76, 0}, {160, 60});
    h.clockText =
        &AddLabel(scene, text, "Text", "5 : 20", kBigText * 0.8f, TextAlign::MiddleLeft, kInk);
    h.countdown = &o;
}

}  // namespace

// The panel fields of the result are still null: BuildPanels takes the same HudRefs afterwards.
// The pointers are plain references to objects in the scene and do not own them.
HudRefs BuildHud(Scene& scene) {
    const DriveHud kit = BuildDriveHud(scene);
    HudRefs h;
    h.canvas = kit.root;
    h.forward = kit.forward;
    h.backward = kit.backward;
    // The copies read the kit's finished pedals, so they can be made only after BuildDriveHud.
    h.forwardFake = &InertCopy(scene, *kit.root, *kit.forward, "ForwardFake");
    h.backwardFake = &InertCopy(scene, *kit.root, *kit.backward, "BackwardFake");
    h.volanButton = kit.volanButton;
    h.leftRightButtons = kit.leftRightButtons;
    h.cameraButtons = kit.cameraButtons;
    Readouts(scene, *kit.topLeft, h);
    Buttons(scene, kit, h);
    Countdown(scene, *kit.topCentre, h);
    h.compassSlot = kit.topCentre;
    return h;
}

}  // namespace gh::ow
