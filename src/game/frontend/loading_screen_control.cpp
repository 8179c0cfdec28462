/*
 * Binds named operations to scene loads that run behind the loading screen. Every loader ends in
 * LevelRoutine, which fills a LoadingTarget and leaves the frame-by-frame work to
 * MakeLoadingRoutine.
 */
#include "game/frontend/loading_screen_control.h"

#include "engine/ui/slider.h"
#include "game/frontend/loading_routine.h"
#include "game/levels/manager.h"
#include "game/state/save_manager.h"

namespace gh {

void LoadingScreenControl::ListOperations(OperationList& ops) {
    ops.add("LoadScreenLevel1", &LoadingScreenControl::LoadScreenLevel1);
    ops.add("LoadScreenLevel2", &LoadingScreenControl::LoadScreenLevel2);
    ops.add("LoadScreenLevel3", &LoadingScreenControl::LoadScreenLevel3);
    ops.add("LoadScreenLevel4", &LoadingScreenControl::LoadScreenLevel4);
    ops.add("LoadScreenLevel5", &LoadingScreenControl::LoadScreenLevel5);
    ops.add("LoadScreenLevel6", &LoadingScreenControl::LoadScreenLevel6);
    ops.add("LoadScreenLevel7", &LoadingScreenControl::LoadScreenLevel7);
    ops.add("LoadScreenLevel8", &LoadingScreenControl::LoadScreenLevel8);
    ops.add("LoadScreenLevel9", &LoadingScreenControl::LoadScreenLevel9);
    ops.add("LoadScreenLevel10", &LoadingScreenControl::LoadScreenLevel10);
    ops.add("LoadScreenLevel11", &LoadingScreenControl::LoadScreenLevel11);
    ops.add("LoadScreenLevel12", &LoadingScreenControl::LoadScreenLevel12);
    ops.add("LoadGameOver", &LoadingScreenControl::LoadGameOver);
}

void LoadingScreenControl::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "loadingScreenObj", loadingScreenObj);
    RequireRef(missing, "slider", slider);
}

// Build index 1 is recorded as level 0, and 13, the closing scene, as level 12.
std::function<bool()> LoadingScreenControl::LevelRoutine(int buildIndex) {
    const int level = buildIndex - 1;
    LoadingTarget target;
    target.buildIndex = buildIndex;
    target.restartClock = true;
    // Can run on several frames until the new scene takes over, so it must stay harmless to
    // repeat. Both singletons must exist by then; BootGame creates them.
    target.onReady = [level] {
        Manager::Instance()->currentLevel = level;
        SaveManager::Instance()->Save();
    };
    // The routine keeps the address of async, so this component must stay alive while it runs.
    return MakeLoadingRoutine(*this, loadingScreenObj, slider, async, std::move(target));
}

}  // namespace gh
