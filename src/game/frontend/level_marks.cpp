#include "game/frontend/level_marks.h"

#include <string>

#include "engine/core/game_object.h"
#include "game/state/save_manager.h"

namespace gh {

// Per frame rather than at start: the menu reloads the record in its own start-up.
void LevelMarks::Update() {
    const SaveManager* store = SaveManager::Instance();
    if (!store || store->state.completedLevel == shown_) return;
    shown_ = store->state.completedLevel;
    for (int i = 0; i < kLevels; ++i) {
        if (GameObject* won = wonBadges[i].get()) won->SetActive(i < shown_);
        if (GameObject* next = nextBadges[i].get()) next->SetActive(i == shown_);
    }
}

void LevelMarks::ListUnsetReferences(std::vector<std::string>& missing) const {
    for (int i = 0; i < kLevels; ++i) {
        if (!wonBadges[i]) missing.push_back("wonBadges[" + std::to_string(i) + "]");
        if (!nextBadges[i]) missing.push_back("nextBadges[" + std::to_string(i) + "]");
    }
}

}  // namespace gh
