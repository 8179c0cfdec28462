#pragma once

namespace gh {

class PrefsStore;

/// Whether truck number n (1..14) may be driven, its owned flag read from its key.
bool TruckDrivable(const PrefsStore& prefs, int number);

/// SaveState::buildProgress from "BuildingProgress" (0 when the key is missing), as the
/// menu reads it when it starts.
void LoadStoredBuildingProgress(const PrefsStore& prefs);

}  // namespace gh
