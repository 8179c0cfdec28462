/*
 * Rewrites both panel lines on every update, one from the level score and one from the current
 * record's gold, then saves the record.
 */
#include "game/openworld/level_complete_score.h"

#include <string>

#include "game/openworld/save_access.h"
#include "game/openworld/scoring_system.h"
#include "game/state/save_state.h"

namespace gh {

void LevelCompleteScore::Update() {
    if (Text* t = levelCompleteScoreText.get())
        t->text = "Money earned: " + std::to_string(ScoringSystem::levelScore);
    // Read afresh each time, and kept in num even when totalScoreText is unset.
    num = CurrentRecord().gold;
    if (Text* t = totalScoreText.get()) t->text = std::to_string(num);
    SaveRecord();
}

void LevelCompleteScore::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "levelCompleteScoreText", levelCompleteScoreText);
    RequireRef(missing, "totalScoreText", totalScoreText);
}

}  // namespace gh
