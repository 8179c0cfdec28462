/*
 * Reads stored preferences for other code: a truck without an owned key counts as flag 0, and
 * building progress is copied into the SaveState static.
 */
#include "game/frontend/stored_choices.h"

#include "engine/prefs/prefs_store.h"
#include "game/frontend/truck_catalogue.h"
#include "game/state/pref_keys.h"
#include "game/state/save_state.h"

namespace gh {

bool TruckDrivable(const PrefsStore& prefs, int number) {
    const auto key = prefkeys::TruckOwned(number);
    return TruckDrivable(number, key ? prefs.GetInt(*key) : 0);
}

void LoadStoredBuildingProgress(const PrefsStore& prefs) {
    SaveState::buildProgress = prefs.GetInt(prefkeys::kBuildingProgress);
}

}  // namespace gh
