// The settings panel (graphics, steering control, resetting the buildings) and the
// confirmation before the buildings are reset.
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/menu_scene.h"
#include "game/frontend/purchase_confirm.h"
#include "scenes/kit/hud_widgets.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/kit/menu_widgets.h"

namespace gh {
namespace {

namespace st = menu_style;

// Three bars, `lit` of them bright: how much the graphics setting draws.
GameObject& QualityBars(Scene& scene, GameObject& panel, const std::string& name, glm::vec2 pos,
                        int lit) {
    GameObject& icon = UiNode(scene, panel, name, {0.5f, 1}, {0.5f, 0.5f}, pos, {90, 60});
    for (int i = 0; i < 3; ++i) {
        // The bars climb like a staircase: left edges at 8, 36 and 64, heights of 16, 32 and 48.
        // The last one ends at 84 across and 54 up, inside the 90 x 60 icon.
        GameObject& bar = UiNode(scene, icon, "Bar" + std::to_string(i), {0, 0}, {0, 0},
                                 {8.0f + i * 28.0f, 6.0f}, {20.0f, 16.0f + i * 16.0f});
        // Bars light from the shortest up: with lit at 1 just the first is bright, with 3 the
        // whole icon is.
        AddPlate(bar, 4.0f, i < lit ? st::kAccent : st::kPanelLight);
    }
    return icon;
}

// A bar under the steering button `dx` from the middle of the line below the two buttons.
void ChoiceUnderline(Scene& scene, GameObject& line, float dx) {
    // Made a child of the text line, so that showing or hiding the line takes its bar with it and
    // no separate switching is needed.
    GameObject& bar =
        UiNode(scene, line, "Underline", {0.5f, 0.5f}, {0.5f, 0.5f}, {dx, 16.0f}, {170.0f, 6.0f});
    AddPlate(bar, 3.0f, st::kAccent);
}

// Builds both faces of the toggle and both bar icons, then hands the four objects to the menu.
// Nothing is hidden here, so which of each pair shows is settled through those pointers.
void GraphicsRow(Scene& scene, GameObject& panel, MenuScene& menu) {
    // Graphics: one toggle whose face says the current setting; pressing it changes it.
    AddCaption(scene, panel, "GraphicsCaption", {-170, -130}, {300, 60}, "Graphics", st::kBodyText,
               st::kInk);
    const glm::vec2 toggle{220, 96};
    // The label tells the current state and the operation the state a press leads to, which is why
    // LOW calls the High operation and HIGH the Low one. Both buttons must keep the same position
    // and size to look like one control.
    GameObject& low = AddButton(scene, panel,
                                {.name = "LowSettingsButton",
                                 .anchor = {0.5f, 1},
                                 .pos = {90, -130},
                                 .size = toggle,
                                 .label = "LOW",
                                 .face = st::kSecondary,
                                 .target = &menu,
                                 .operation = "ToggleSettingsButtonHigh"})
                          .gameObject();
    GameObject& high = AddButton(scene, panel,
                                 {.name = "HighSettingsButton",
                                  .anchor = {0.5f, 1},
                                  .pos = {90, -130},
                                  .size = toggle,
                                  .label = "HIGH",
                                  .face = st::kPrimary,
                                  .target = &menu,
                                  .operation = "ToggleSettingsButtonLow"})
                           .gameObject();
    menu.lowSettingsButton = &low;
    menu.highSettingsButton = &high;
    // The icons lie on top of each other beside the toggle, one lit bar against three, and are
    // meant to be shown one at a time.
    menu.lowImage = &QualityBars(scene, panel, "LowImage", {270, -130}, 1);
    menu.highImage = &QualityBars(scene, panel, "HighImage", {270, -130}, 3);
}

// Unlike the graphics toggle, both steering buttons stay visible side by side and keep the same
// face. The choice is told by the text line and its underline alone.
void SteeringRow(Scene& scene, GameObject& panel, MenuScene& menu) {
    // Steering: the wheel or the left / right buttons; a line under them says which is on.
    AddCaption(scene, panel, "SteeringCaption", {-170, -240}, {300, 60}, "Steering", st::kBodyText,
               st::kInk);
    AddButton(scene, panel,
              {.name = "VolanButton",
               .anchor = {0.5f, 1},
               .pos = {-10, -240},
               .size = {200, 96},
               .label = "WHEEL",
               .face = st::kSecondary,
               .target = &menu,
               .operation = "ToggleSettingsControllerVolan"});
    AddButton(scene, panel,
              {.name = "LeftRightButton",
               .anchor = {0.5f, 1},
               .pos = {210, -240},
               .size = {200, 96},
               .label = "BUTTONS",
               .face = st::kSecondary,
               .target = &menu,
               .operation = "ToggleSettingsControllerButtons"});
    // The two text lines occupy the same place under the buttons, centred at x = 100, midway
    // between the buttons at -10 and 210. Showing both would print one over the other.
    GameObject& volan =
        UiNode(scene, panel, "VolanText", {0.5f, 1}, {0.5f, 0.5f}, {100, -310}, {440, 40});
    AddLabel(scene, volan, "Text", "Steering wheel on screen", st::kSmallText,
             TextAlign::MiddleCenter, st::kAccent);
    GameObject& leftRight =
        UiNode(scene, panel, "LeftRightText", {0.5f, 1}, {0.5f, 0.5f}, {100, -310}, {440, 40});
    AddLabel(scene, leftRight, "Text", "Left and right buttons on screen", st::kSmallText,
             TextAlign::MiddleCenter, st::kAccent);
    // Each line also underlines its own button, so the choice shows where the finger goes.
    ChoiceUnderline(scene, volan, -110.0f);
    // Offsets count from the line's centre at 100, so -110 and 110 give -10 and 210, the centres
    // of the two buttons. Moving a button or the line means changing these as well. In height the
    // bar lies at -310 + 16 = -294, just under the buttons' lower edge at -288.
    ChoiceUnderline(scene, leftRight, 110.0f);
    menu.volanText = &volan;
    menu.leftRightText = &leftRight;
}

// The key and pad legend, then the panel's own buttons.
void KeysAndButtons(Scene& scene, GameObject& panel, MenuScene& menu) {
    // The keys and the pad buttons, for a player at a keyboard or with a gamepad.
    AddCaption(scene, panel, "KeysCaption", {0, -372}, {660, 36}, "Keys and gamepad",
               st::kSmallText, st::kInk, true);
    // A fixed legend, not read from the input bindings, so a changed key or pad button has to be
    // changed in this text too. The line break parts keyboard from pad, and the smaller type helps
    // the long lines fit the 680 width.
    AddCaption(scene, panel, "Keys", {0, -428}, {680, 76},
               "Drive W S or arrows  \u00b7  Steer A D  \u00b7  View C  \u00b7  Boost Space  "
               "\u00b7  Pause Esc\nPad: A gas  \u00b7  B brake  \u00b7  stick steers  \u00b7  "
               "Y view  \u00b7  X boost  \u00b7  Start pause",
               st::kSmallText * 0.85f, st::kInkDim, true);
    // Opens the question and resets nothing itself; the reset operation hangs on the button in
    // that second modal.
    AddButton(scene, panel,
              {.name = "ResetBuildingsButton",
               .anchor = {0.5f, 0},
               .pos = {-160, 70},
               .size = {300, 96},
               .label = "RESET BUILDINGS",
               .face = st::kDanger,
               .target = &menu,
               .operation = "OpenResetPanel",
               .fontSize = st::kSmallText});
    // Calls the same toggle as SETTINGS on the main screen. The button can be pressed while the
    // panel is open, so here the toggle closes it.
    AddButton(scene, panel,
              {.name = "DoneButton",
               .anchor = {0.5f, 0},
               .pos = {170, 70},
               .size = {260, 96},
               .label = "DONE",
               .face = st::kPrimary,
               .target = &menu,
               .operation = "ToggleSettingsMenu"});
}

// The question a reset asks first: knocking the buildings down cannot be undone.
GameObject& ResetQuestion(Scene& scene, GameObject& canvas, MenuScene& menu) {
    // AddModal fills this pointer through its last argument and returns a separate reference.
    // Contents are parented to the panel, while the returned object is the one to show and hide,
    // so the call has to come before any use of the pointer.
    GameObject* panel = nullptr;
    GameObject& reset = AddModal(scene, canvas, "ResetPanel", {640, 320}, panel);
    menu.resetPanel = &reset;
    AddCaption(scene, *panel, "Question", {0, -80}, {580, 100},
               "Knock down every building of the open world and start the site again?",
               st::kBodyText, st::kInk, true);
    // The question is too long for one line at body size in a 580-wide box, so it needs wrapping.
    // The path relies on the caption being named Question with a child named Text; rename them
    // together.
    panel->FindChild("Question/Text")->GetComponent<Text>()->wrap = true;
    AddButton(scene, *panel,
              {.name = "ConfirmReset",
               .anchor = {0.5f, 0},
               .pos = {-140, 70},
               .size = {240, 96},
               .label = "RESET",
               .face = st::kDanger,
               .target = &menu,
               .operation = "ResetBuildings"});
    // Cancel mirrors the reset button about the middle: centres at -140 and 140 with widths of 240
    // leave 40 units between them, so a finger does not easily hit the wrong one.
    AddButton(scene, *panel,
              {.name = "CancelReset",
               .anchor = {0.5f, 0},
               .pos = {140, 70},
               .size = {240, 96},
               .label = "CANCEL",
               .face = st::kSecondary,
               .target = &menu,
               .operation = "CloseResetPanel"});
    return reset;
}

}  // namespace

// Builds the settings modal row by row and then the reset question as a second modal on the same
// canvas, not inside the settings panel. The two can therefore be opened and closed independently.
void BuildSettingsPanels(Scene& scene, GameObject& canvas, MenuScene& menu) {
    GameObject* panel = nullptr;
    GameObject& settings = AddModal(scene, canvas, "SettingsPanel", {720, 610}, panel);
    menu.settingsPannel = &settings;
    AddCaption(scene, *panel, "Title", {0, -50}, {640, 70}, "SETTINGS", st::kHeadText, st::kAccent,
               true);

    GraphicsRow(scene, *panel, menu);
    SteeringRow(scene, *panel, menu);
    KeysAndButtons(scene, *panel, menu);
    GameObject& reset = ResetQuestion(scene, canvas, menu);
    // Hidden only after all rows are built and wired, so the menu starts with neither modal over
    // its screens. The menu holds pointers to both for opening them later.
    settings.SetActive(false);
    reset.SetActive(false);
}

// Same shape as the reset question, but both buttons talk to the PurchaseConfirm object and not to
// the menu. One modal serves every truck for sale, so the caller must pass the same confirm object
// here and to BuildShopScreen.
void BuildPurchaseConfirm(Scene& scene, GameObject& canvas, MenuScene& menu,
                          PurchaseConfirm& confirm) {
    GameObject* panel = nullptr;
    GameObject& modal = AddModal(scene, canvas, "ConfirmPurchase", {640, 320}, panel);
    AddCaption(scene, *panel, "Question", {0, -90}, {580, 110}, "", st::kBodyText, st::kInk, true);
    // Kept because the wording depends on the truck being bought, and confirm gets this pointer
    // below to write it. Names with prices can run long, hence the wrapping.
    Text& question = *panel->FindChild("Question/Text")->GetComponent<Text>();
    question.wrap = true;
    AddButton(scene, *panel,
              {.name = "Confirm",
               .anchor = {0.5f, 0},
               .pos = {-140, 70},
               .size = {240, 96},
               .label = "BUY",
               .face = st::kGo,
               .target = &confirm,
               .operation = "Confirm"});
    AddButton(scene, *panel,
              {.name = "Cancel",
               .anchor = {0.5f, 0},
               .pos = {140, 70},
               .size = {240, 96},
               .label = "CANCEL",
               .face = st::kSecondary,
               .target = &confirm,
               .operation = "Cancel"});
    // Hands confirm what it works with: the menu, the modal to show or hide and the text to fill.
    // These are plain pointers into the scene and own nothing, so confirm must not use them once
    // the menu scene is gone.
    confirm.menu = &menu;
    confirm.panel = &modal;
    confirm.question = &question;
    modal.SetActive(false);
}

}  // namespace gh
