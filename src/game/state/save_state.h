#pragma once
#include <cstdint>

namespace gh {

/// The player's save record: seven integers, stored enciphered under "save". The three
/// statics live beside it for the whole process and are never part of the stored record.
struct SaveState {
    int32_t gold = 0;
    int32_t level1Gold = 0;
    /// Career levels completed in order: also the index of the next one that counts.
    int32_t completedLevel = 0;
    /// Bit i set: upgrade i of the first kind is owned.
    int32_t upgradeOwned = 0;
    int32_t secondUpgradeOwned = 0;
    int32_t activeUpgrade = 0;
    int32_t activeSecondUpgrade = 0;

    bool operator==(const SaveState&) const = default;

    /// Index 0..13 of the truck last chosen in the garage; memory only.
    static int32_t truckNum;
    /// Graphics setting, 0 low, 1 high; memory only.
    static int32_t settingsbutton;
    /// Construction stage 0..36; persisted under "BuildingProgress" by its users.
    static int32_t buildProgress;
};

}  // namespace gh
