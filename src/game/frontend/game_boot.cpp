#include "game/frontend/game_boot.h"

#include "engine/core/engine.h"
#include "game/frontend/drive_defaults.h"
#include "game/frontend/graphics_setting.h"
#include "game/state/menu_scene_flags.h"
#include "game/frontend/stored_choices.h"
#include "game/levels/manager.h"
#include "game/state/save_manager.h"
#include "game/state/save_state.h"

namespace gh {

namespace {

// The garage raises the flag of the truck it shows as the menu starts; a scene opened past
// the menu gets the same truck, or its coins and quick deliveries would pay for none. Like
// the garage it never hands on a truck the player does not own: truck 1 drives instead.
void EnsureShownTruck(const PrefsStore& prefs) {
    if (MenuSceneFlags::FirstSet() != 0) return;
    if (SaveState::truckNum < 0 || SaveState::truckNum > 13) return;
    const int shown = SaveState::truckNum + 1;
    MenuSceneFlags::Truck(TruckDrivable(prefs, shown) ? shown : 1) = true;
}

}  // namespace

void BootGame(Engine& engine, std::string_view firstScene, int graphicsOverride) {
    // Both must exist before the menu starts: its start-up reads the record and menuFocus.
    if (!SaveManager::Instance() || !Manager::Instance()) {
        GameObject& state = engine.persistentScene().CreateObject(kGameStateObject);
        if (!SaveManager::Instance()) state.AddComponent<SaveManager>();
        if (!Manager::Instance()) state.AddComponent<Manager>();
    }
    // The record is loaded: a chosen level stands in for the stored one, as if picked in the
    // settings menu, so the menu and the open world's view distance follow it too.
    if (graphicsOverride == 0 || graphicsOverride == 1)
        SaveState::settingsbutton = graphicsOverride;
    ApplyGraphicsSetting(engine, SaveState::settingsbutton);
    // Everything else the menu's start reads and hands on: the record (loaded above), the
    // construction stage, the drive values and the truck. The controller type and the
    // gold the driving scenes read from the store themselves.
    if (firstScene != "Menu") {
        LoadStoredBuildingProgress(engine.prefs());
        EnsureDriveValues();
        EnsureShownTruck(engine.prefs());
    }
    engine.LoadSceneNow(firstScene);
}

}  // namespace gh
