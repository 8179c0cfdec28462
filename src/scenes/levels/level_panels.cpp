/*
 * Builds the level's own widgets on the driving HUD and wires them to the game. Buttons take a
 * target object and the name of the operation to call on it, so the names here have to match those
 * the level manager and the loader answer to. Text that changes is handed over as pointers: the
 * cargo label to the scoring system, the two gold labels to the end menu's score component. The
 * pause and end menus are built whole, then hidden and returned to the caller.
 */
#include "scenes/levels/level_panels.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/frontend/loading_screen_control.h"
#include "game/levels/level_manager.h"
#include "game/openworld/level_complete_score.h"
#include "game/openworld/scoring_system.h"
#include "scenes/kit/drive_hud.h"
#include "scenes/kit/hud_style.h"
#include "scenes/kit/hud_widgets.h"
#include "scenes/kit/pause_panel.h"
#include "scenes/levels/level_desc.h"
#include "scenes/kit/menu_widgets.h"
#include "scenes/open_world/hud_icons.h"

namespace gh {
namespace {

namespace st = menu_style;

void CargoPlate(Scene& scene, const DriveHud& hud, int number, ScoringSystem& scoring) {
    // Anchored to the top left corner with y growing upwards, so rows further down have more
    // negative offsets.
    GameObject& plate =
        UiNode(scene, *hud.topLeft, "LevelPlate", {0, 1}, {0, 1}, {0, 0}, {400.0f, 96.0f});
    AddPlate(plate, hud::kCorner, hud::kPlate);
    GameObject& name = UiNode(scene, plate, "Level", {0, 1}, {0, 1}, {20, -8}, {370, 36});
    // The level table counts from 1, so number must lie within 1..12.
    AddLabel(scene, name, "Text",
             "LEVEL " + std::to_string(number) + "  " + CareerLevelDesc(number).title,
             hud::kSmallText, TextAlign::MiddleLeft, hud::kInkDim);
    GameObject& cargo = UiNode(scene, plate, "Cargo", {0, 1}, {0, 1}, {20, -46}, {370, 42});
    // Gives the scoring system the label to write to; the text here is what shows until it does.
    scoring.levelScoreText = &AddLabel(scene, cargo, "Text", "Cargo Value: 0", hud::kBodyText,
                                       TextAlign::MiddleLeft, hud::kAccent);
}

// The open world's pause panel, without its map.
GameObject& PauseMenu(Scene& scene, const DriveHud& hud, LevelManager& level) {
    const PausePanel p = BuildPausePanel(scene, *hud.root, {ow::HudIcons::Pause()});
    p.resume->onClick.AddListener(&level, "TogglePauseMenu");
    p.restart->onClick.AddListener(&level, "RestartLevel");
    p.menu->onClick.AddListener(&level, "ToMenuAndSave");
    return *p.root;
}

GameObject& EndMenu(Scene& scene, const DriveHud& hud, int number, LevelManager& level,
                    LoadingScreenControl& loader) {
    GameObject* panel = nullptr;
    // AddModal sets panel to the box that holds the content and returns the menu around it, so it
    // has to run before panel is used.
    GameObject& menu = AddModal(scene, *hud.root, "EndMenu", {660, 560}, panel);
    AddCaption(scene, *panel, "Title", {0, -56}, {600, 80}, "DELIVERED!", st::kTitleText * 0.8f,
               st::kAccent, true);
    // Left empty here; its label is passed to the score component below.
    AddCaption(scene, *panel, "Earned", {0, -132}, {600, 46}, "", st::kBodyText, st::kInk, true);
    AddCaption(scene, *panel, "BalanceCaption", {0, -174}, {600, 34}, "YOUR GOLD", st::kSmallText,
               st::kInkDim, true);
    AddCaption(scene, *panel, "Balance", {0, -210}, {600, 48}, "", st::kHeadText, st::kAccent,
               true);
    LevelCompleteScore& score = menu.AddComponent<LevelCompleteScore>();
    // Found by path, so the captions must already exist and keep the names Earned and Balance.
    score.levelCompleteScoreText = panel->FindChild("Earned/Text")->GetComponent<Text>();
    score.totalScoreText = panel->FindChild("Balance/Text")->GetComponent<Text>();

    const bool last = number == kCareerLevels;
    // Level 3 gives LoadScreenLevel4, and level 12 gives LoadGameOver.
    const std::string next = last ? "LoadGameOver" : "LoadScreenLevel" + std::to_string(number + 1);
    AddButton(scene, *panel,
              {.name = "Next",
               .anchor = {0.5f, 1},
               .pos = {0, -310},
               .size = {440, 100},
               .label = last ? "FINISH" : "NEXT LEVEL",
               .face = st::kPrimary,
               .target = &loader,
               .operation = next.c_str(),
               .fontSize = st::kHeadText});
    // This button and the next are 210 wide and set 230 apart, which leaves a gap of 20 and spans
    // the 440 of the button above.
    AddButton(scene, *panel,
              {.name = "Restart",
               .anchor = {0.5f, 1},
               .pos = {-115, -430},
               .size = {210, 96},
               .label = "RESTART",
               .face = st::kSecondary,
               .target = &level,
               .operation = "RestartLevel"});
    // Calls ToMenu, while the pause panel's menu button calls ToMenuAndSave.
    AddButton(scene, *panel,
              {.name = "Menu",
               .anchor = {0.5f, 1},
               .pos = {115, -430},
               .size = {210, 96},
               .label = "MENU",
               .face = st::kSecondary,
               .target = &level,
               .operation = "ToMenu"});
    return menu;
}

}  // namespace

LevelPanels BuildLevelPanels(Scene& scene, const DriveHud& hud, int number, LevelManager& level,
                             LoadingScreenControl& loader, ScoringSystem& scoring) {
    CargoPlate(scene, hud, number, scoring);
    // Runs the same operation as the pause panel's resume button, so TogglePauseMenu has to serve
    // for both opening and closing.
    AddButton(scene, *hud.rightColumn,
              {.name = "PauseButton",
               .anchor = {0.5f, 1},
               .pos = {0, -60},
               .size = glm::vec2(hud::kRoundButton),
               .label = "II",
               .face = st::kSecondary,
               .target = &level,
               .operation = "TogglePauseMenu",
               .fontSize = st::kHeadText});
    LevelPanels panels;
    panels.pauseMenu = &PauseMenu(scene, hud, level);
    panels.endMenu = &EndMenu(scene, hud, number, level, loader);
    panels.pauseMenu->SetActive(false);
    panels.endMenu->SetActive(false);
    return panels;
}

}  // namespace gh
