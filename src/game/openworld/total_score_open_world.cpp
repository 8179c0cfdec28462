/*
 * Start copies the record's gold into the static total, and each Update pushes the total out to
 * the text and the record, then saves. Start has to come first, or Update would overwrite the
 * stored gold with whatever the static held.
 */
#include "game/openworld/total_score_open_world.h"

#include <string>

#include "game/openworld/save_access.h"
#include "game/process_state.h"
#include "game/state/save_state.h"

namespace gh {

int32_t TotalScoreOpenWorld::totalScoreOpenWorld = 0;

namespace {
const bool registered = RegisterStaticReset([] { TotalScoreOpenWorld::totalScoreOpenWorld = 0; });
}  // namespace

void TotalScoreOpenWorld::ShowTotal() {
    if (Text* t = totalScoreText.get()) t->text = std::to_string(totalScoreOpenWorld);
}

void TotalScoreOpenWorld::Start() {
    totalScoreOpenWorld = CurrentRecord().gold;
    ShowTotal();
}

void TotalScoreOpenWorld::Update() {
    ShowTotal();
    // Gold written straight into the record by other code is lost here; a change has to go through
    // the static total.
    CurrentRecord().gold = totalScoreOpenWorld;
    SaveRecord();
}

void TotalScoreOpenWorld::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "totalScoreText", totalScoreText);
}

}  // namespace gh
