/*
 * Switches on one truck by the menu's flags when a level starts, then serves the pause panel and
 * the ways out as named operations. Start also publishes the component through the static
 * instance, which a registered reset clears. A pause stops the clock, so each exit sets the time
 * scale back to 1 before it asks for a scene.
 */
#include "game/levels/level_manager.h"

#include <cassert>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/state/menu_scene_flags.h"
#include "game/process_state.h"
#include "game/state/save_manager.h"

namespace gh {

Ref<LevelManager> LevelManager::instance;
const bool LevelManager::registered_ = RegisterStaticReset([] { instance = nullptr; });

namespace {
using TruckField = Ref<GameObject> LevelManager::*;
// Entry n - 1 must be the field of truck n; this table lets the separately named members be
// reached by number and looped over.
constexpr TruckField kTruckFields[LevelManager::kTrucks] = {
    &LevelManager::truck1, &LevelManager::truck2,  &LevelManager::truck3, &LevelManager::truck4,
    &LevelManager::truck5, &LevelManager::truck6,  &LevelManager::truck7, &LevelManager::truck8,
    &LevelManager::truck9, &LevelManager::truck10, &LevelManager::truck11};

// Without a save manager this does nothing, so the exits that save still load their scene.
void SaveNow() {
    if (SaveManager* store = SaveManager::Instance()) store->Save();
}
}  // namespace

// The assert is compiled out under NDEBUG, so callers must keep n within 1..11 themselves.
Ref<GameObject>& LevelManager::Truck(int n) {
    assert(n >= 1 && n <= kTrucks);
    return this->*kTruckFields[n - 1];
}

const Ref<GameObject>& LevelManager::Truck(int n) const {
    assert(n >= 1 && n <= kTrucks);
    return this->*kTruckFields[n - 1];
}

void LevelManager::Start() {
    instance = this;
    pauseMenu->SetActive(false);
    // Trucks 12..14 have no object here: the level keeps the trucks its scene has active.
    for (int k = 1; k <= kTrucks; ++k) {
        // The lowest flag set wins: with 2 and 5 both set, truck 2 goes on, the others off, and
        // the search ends.
        if (!MenuSceneFlags::Truck(k)) continue;
        for (int n = 1; n <= kTrucks; ++n)
            if (GameObject* truck = Truck(n).get()) truck->SetActive(n == k);
        return;
    }
}

void LevelManager::ListOperations(OperationList& ops) {
    ops.add("TogglePauseMenu", &LevelManager::TogglePauseMenu);
    ops.add("ToMenu", &LevelManager::ToMenu);
    ops.add("ToMenuAndSave", &LevelManager::ToMenuAndSave);
    ops.add("RestartLevel", &LevelManager::RestartLevel);
    ops.add("RestartLevelAndSave", &LevelManager::RestartLevelAndSave);
    ops.add("Victory", &LevelManager::Victory);
}

void LevelManager::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "pauseMenu", pauseMenu);
    for (int n = 1; n <= kTrucks; ++n)
        if (!Truck(n)) missing.push_back("truck" + std::to_string(n));
}

void LevelManager::TogglePauseMenu() {
    GameObject* panel = pauseMenu.get();
    // The panel's own active flag is the pause state, so the clock is set from it after the flip
    // and no second flag can disagree.
    panel->SetActive(!panel->activeSelf());
    engine().setTimeScale(panel->activeSelf() ? 0.0f : 1.0f);
}

void LevelManager::ToMenu() {
    engine().setTimeScale(1.0f);
    engine().LoadScene("Menu");
}

void LevelManager::ToMenuAndSave() {
    engine().setTimeScale(1.0f);
    SaveNow();
    engine().LoadScene("Menu");
}

void LevelManager::RestartLevel() {
    engine().setTimeScale(1.0f);
    engine().LoadScene(scene().name());
}

void LevelManager::RestartLevelAndSave() {
    engine().setTimeScale(1.0f);
    engine().LoadScene(scene().name());
    SaveNow();
}

void LevelManager::Victory() { Log::Write("Victory!"); }

}  // namespace gh
