/*
 * Shows a static score and polls two flags raised by other classes. For each flag found set,
 * Update refreshes the text, saves the record and clears the flag. The score itself is only read
 * here, apart from the registered reset.
 */
#include "game/openworld/scoring_system.h"

#include <string>

#include "game/openworld/coin.h"
#include "game/openworld/cargo_item.h"
#include "game/openworld/save_access.h"
#include "game/process_state.h"

namespace gh {

int32_t ScoringSystem::levelScore = 0;

namespace {
const bool registered = RegisterStaticReset([] { ScoringSystem::levelScore = 0; });
}  // namespace

void ScoringSystem::ShowScore() {
    if (Text* t = levelScoreText.get()) t->text = "Cargo Value: " + std::to_string(levelScore);
}

void ScoringSystem::Start() {
    ShowScore();
}

void ScoringSystem::Update() {
    if (CargoItem::obiectPicat) {
        ShowScore();
        SaveRecord();
        // Left set, the flag would cause a save every frame. Several events between two updates
        // share one flag and so cost one save.
        CargoItem::obiectPicat = false;
    }
    if (Coin::banCules) {
        ShowScore();
        SaveRecord();
        Coin::banCules = false;
    }
}

void ScoringSystem::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "levelScoreText", levelScoreText);
}

}  // namespace gh
