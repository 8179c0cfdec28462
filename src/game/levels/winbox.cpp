#include "game/levels/winbox.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/levels/manager.h"
#include "game/openworld/scoring_system.h"
#include "game/state/save_manager.h"
#include "game/state/wrapping_sum.h"

namespace gh {

void Winbox::Start() {
    endMenu->SetActive(false);
}

void Winbox::OnTriggerEnter(Collider& other) {
    // A truck is several colliders; the parts that arrive after the first (in the same
    // step or later) find the end menu shown and must not pay the load again.
    const GameObject* menu = endMenu.get();
    if (other.tag() == "Player" && !(menu && menu->activeInHierarchy())) Win();
}

void Winbox::Win() {
    Manager& manager = *Manager::Instance();
    SaveManager& store = *SaveManager::Instance();
    store.CompleteLevel(manager.currentLevel);
    manager.menuFocus = 1;
    GameObject& menu = *endMenu;
    // A copy: deactivating may run callbacks that touch the hierarchy.
    const std::vector<GameObject*> panels = menu.parent()->children();
    for (GameObject* panel : panels) panel->SetActive(false);
    store.state.gold = WrapAdd(store.state.gold, ScoringSystem::levelScore);
    store.Save();
    menu.SetActive(true);
    engine().setTimeScale(0.0f);
}

void Winbox::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "endMenu", endMenu);
    if (const GameObject* menu = endMenu.get(); menu && !menu->parent())
        missing.emplace_back("endMenu.parent");
}

}  // namespace gh
