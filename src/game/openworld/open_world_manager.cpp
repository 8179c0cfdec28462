/*
 * Prepares the open-world scene at start, then waits for construction deliveries and serves the
 * scene's buttons. Start applies the settings, hides the panels and the pause menu, and brings the
 * building site and the truck to their stored or chosen state. After that Update only polls the
 * flag raised by the construction drop-off, and the stage advance it calls lowers that flag again.
 * The pause, leave and restart methods share the engine's time scale, so both ways out of the
 * scene set it back to 1.
 */
#include "game/openworld/open_world_manager.h"

#include "engine/core/engine.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/camera.h"
#include "game/state/menu_scene_flags.h"
#include "game/openworld/mission_box_construction_end.h"
#include "game/openworld/save_access.h"
#include "game/process_state.h"
#include "game/state/pref_keys.h"
#include "game/state/save_state.h"

namespace gh {

Ref<OpenWorldManager> OpenWorldManager::instance;

namespace {
// Exists only for its side effect: it registers a reset that clears the static reference, which
// would otherwise outlive the scene it points into.
const bool registered = RegisterStaticReset([] { OpenWorldManager::instance = nullptr; });
}  // namespace

void OpenWorldManager::ApplyGraphicsSetting() {
    Camera* camera = Camera::main(engine());
    if (!camera) return;
    // Setting 0 gives a far plane of 140 and setting 1 gives 440. Any other value keeps the
    // distance the camera already has.
    if (SaveState::settingsbutton == 0) camera->farClip = kFarClipLow;
    if (SaveState::settingsbutton == 1) camera->farClip = kFarClipHigh;
}

void OpenWorldManager::ApplyControllerType() {
    // Values other than 0 and 1 match neither branch, and both controls stay as the scene set
    // them.
    controllerType = engine().prefs().GetInt(prefkeys::kController);
    if (controllerType == 1) {
        SetActive(leftRightButtons, false);
        SetActive(volanButton, true);
    } else if (controllerType == 0) {
        SetActive(leftRightButtons, true);
        SetActive(volanButton, false);
    }
}

void OpenWorldManager::ActivateSelectedTruck() {
    int selected = MenuSceneFlags::FirstSet();
    if (selected == 0) return;  // not through the garage: the scene's own flags stay
    // One pass turns the chosen truck on and the others off, so exactly one is left active.
    // Numbers count from 1: truck 3 is trucks[2].
    for (int n = 1; n <= 14; ++n) SetActive(trucks[n - 1], n == selected);
}

void OpenWorldManager::Start() {
    ApplyGraphicsSetting();
    // Music is on at every scene start, as StopMusic stores nothing that would carry over.
    StartMusic();
    // The stage advance turns these objects on later, so they have to start hidden.
    SetActive(constructionCompletePanel, false);
    SetActive(FirstConstructionCompletePanel, false);
    SetActive(LastConstructionCompletePanel, false);
    SetActive(constructionCamera, false);
    SetActive(sunetCash, false);
    instance = this;
    SetActive(pauseMenu, false);
    ApplyControllerType();
    // Shows the stored stage without paying a bonus or opening a panel; those belong to
    // AdvanceBuildingStage.
    ShowBuildingStage(SaveState::buildProgress);
    ActivateSelectedTruck();
}

void OpenWorldManager::Update() {
    // The advance lowers the flag itself, so one delivery raises the stage once.
    if (MissionBoxConstructionEnd::cargoArived) AdvanceBuildingStage();
}

void OpenWorldManager::TogglePauseMenu() {
    GameObject* menu = pauseMenu.get();
    // Leaves before the time scale is touched; otherwise the game could freeze with no menu to
    // resume it from.
    if (!menu) return;
    menu->SetActive(!menu->activeSelf());
    // Read after the toggle: a menu now showing stops time, and a hidden one lets it run.
    engine().setTimeScale(menu->activeSelf() ? 0.0f : 1.0f);
}

void OpenWorldManager::ToMenuAndSave() {
    // The time scale belongs to the engine, not to the scene. Leaving from the pause menu without
    // this would carry the 0 into the next scene.
    engine().setTimeScale(1.0f);
    SaveRecord();
    engine().LoadScene("Menu");
}

void OpenWorldManager::RestartLevelAndSave() {
    // Needed for the same reason as in ToMenuAndSave: the reloaded scene would otherwise begin
    // frozen.
    engine().setTimeScale(1.0f);
    engine().LoadScene(scene().name());
    SaveRecord();
}

void OpenWorldManager::StopMusic() {
    // The two buttons swap places with the music's state: musicButton shows while it is off,
    // noMusicButton while it plays.
    SetActive(noMusicButton, false);
    SetActive(musicButton, true);
    SetActive(music, false);
}

void OpenWorldManager::StartMusic() {
    SetActive(music, true);
    SetActive(musicButton, false);
    SetActive(noMusicButton, true);
}

void OpenWorldManager::CloseFirstConstructionCompletePanel() {
    // Closes only this panel; the general completion panel opened along with it at stage 4 stays
    // up.
    SetActive(FirstConstructionCompletePanel, false);
}

void OpenWorldManager::CloseLastConstructionCompletePanel() {
    SetActive(LastConstructionCompletePanel, false);
}

void OpenWorldManager::SaveBuildingProgress() {
    engine().prefs().SetInt(prefkeys::kBuildingProgress, SaveState::buildProgress);
}

// The strings are the names by which these methods are called, so renaming one breaks any button
// that uses the old name.
void OpenWorldManager::ListOperations(OperationList& ops) {
    ops.add("TogglePauseMenu", &OpenWorldManager::TogglePauseMenu);
    ops.add("ToMenuAndSave", &OpenWorldManager::ToMenuAndSave);
    ops.add("RestartLevelAndSave", &OpenWorldManager::RestartLevelAndSave);
    ops.add("StopMusic", &OpenWorldManager::StopMusic);
    ops.add("StartMusic", &OpenWorldManager::StartMusic);
    ops.add("CloseFirstConstructionCompletePanel",
            &OpenWorldManager::CloseFirstConstructionCompletePanel);
    ops.add("CloseLastConstructionCompletePanel",
            &OpenWorldManager::CloseLastConstructionCompletePanel);
    ops.add("SaveBuildingProgress", &OpenWorldManager::SaveBuildingProgress);
}

void OpenWorldManager::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "pauseMenu", pauseMenu);
    RequireNumbered(missing, trucks, "truck1", "truck");
    for (int b = 1; b <= BuildingStages::kBlocks; ++b) {
        // Block 1 has no suffix: its second phase is "faza2", while that of block 3 is
        // "faza2Bloc3".
        std::string block = b == 1 ? "" : "Bloc" + std::to_string(b);
        for (int p = 1; p <= BuildingStages::kPhases; ++p)
            if (!Phase(b, p)) missing.push_back("faza" + std::to_string(p) + block);
        // The test for b >= 2 must come first, because block 1 has no drop-off place to look up.
        // Block 6 is reported as "spwanBloc", matching the spelling the field list uses.
        if (b >= 2 && !DropOffPlace(b))
            missing.push_back((b == 6 ? "spwanBloc" : "spawnBloc") + std::to_string(b) +
                              "Neterminat");
    }
    // The first name stands alone; later ones put the number between the two parts, as in
    // "bloc2Gata".
    RequireNumbered(missing, blocGata, "blocGata", "bloc", "Gata");
    RequireNumbered(missing, cranes, "crane", "crane");
    RequireRef(missing, "missionBoxEnd", missionBoxEnd);
    RequireRef(missing, "constructionCompletePanel", constructionCompletePanel);
    RequireRef(missing, "FirstConstructionCompletePanel", FirstConstructionCompletePanel);
    RequireRef(missing, "LastConstructionCompletePanel", LastConstructionCompletePanel);
    RequireRef(missing, "constructionCamera", constructionCamera);
    RequireRef(missing, "sunetCash", sunetCash);
    RequireRef(missing, "music", music);
    RequireRef(missing, "musicButton", musicButton);
    RequireRef(missing, "noMusicButton", noMusicButton);
    RequireRef(missing, "leftRightButtons", leftRightButtons);
    RequireRef(missing, "volanButton", volanButton);
}

}  // namespace gh
