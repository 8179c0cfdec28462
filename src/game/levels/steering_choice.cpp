/*
 * Applies the stored controller setting at level start by switching one steering object on and the
 * other off.
 */
#include "game/levels/steering_choice.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs_store.h"
#include "game/state/pref_keys.h"

namespace gh {

void SteeringChoice::Start() {
    const int type = engine().prefs().GetInt(prefkeys::kController);
    if (type != 0 && type != 1) return;  // a value the menu never writes: keep the scene's
    // Past the check above, type is 0 or 1, so exactly one of these two conditions holds.
    volanButton->SetActive(type == 1);
    leftRightButtons->SetActive(type == 0);
}

void SteeringChoice::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "volanButton", volanButton);
    RequireRef(missing, "leftRightButtons", leftRightButtons);
}

}  // namespace gh
