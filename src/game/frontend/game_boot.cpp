#include "game/frontend/game_boot.h"

#include "engine/core/engine.h"
#include "game/levels/manager.h"
#include "game/state/save_manager.h"

namespace gh {

void BootGame(Engine& engine, std::string_view firstScene) {
    // Both must exist before the menu starts: its start-up reads the record and menuFocus.
    if (!SaveManager::Instance() || !Manager::Instance()) {
        GameObject& state = engine.persistentScene().CreateObject(kGameStateObject);
        if (!SaveManager::Instance()) state.AddComponent<SaveManager>();
        if (!Manager::Instance()) state.AddComponent<Manager>();
    }
    engine.LoadSceneNow(firstScene);
}

}  // namespace gh
