#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/state/save_state.h"

namespace gh {

/// The save store: holds the player's record and writes it, enciphered, under "save" in the
/// preference store. Created once before the first scene starts; survives scene loads.
class SaveManager final : public Component {
public:
    /// The most recently created store, or null before there is one (or after it is gone).
    static SaveManager* Instance() { return instance_.get(); }

    /// The current record. Load replaces its contents with what is stored.
    SaveState state;

    /// Survives scene loads, becomes Instance, then loads the record.
    void Awake() override;
    void ListOperations(OperationList& ops) override;
    const char* typeName() const override { return "SaveManager"; }

    /// Reads the record from "save", or stores a new one when there is none. A stored value
    /// that cannot be read is kept under "save.unreadable" and a new record is started.
    void Load();
    /// Writes the record to "save" in its stored form.
    void Save();

    /// Bit (index mod 32) of upgradeOwned: only the low five bits of index count.
    bool IsUpgradeOwned(int32_t index) const;
    bool IsSecondUpgradeOwned(int32_t index) const;
    /// Spends `cost` gold on the upgrade and saves; false (and nothing changes) if gold < cost.
    bool BuyUpgrade(int32_t index, int32_t cost);
    bool BuySecondUpgrade(int32_t index, int32_t cost);
    /// Sets the bit without saving.
    void UnlockUpgrade(int32_t index);
    void UnlockSecondUpgrade(int32_t index);
    /// Counts level `index` as completed (and saves) only when it is the next in order.
    void CompleteLevel(int32_t index);
    /// Removes "save" from the preference store; the record in memory stays as it is.
    void ResetSave();

private:
    bool Buy(int32_t SaveState::*bits, int32_t index, int32_t cost);
    void KeepUnreadable(const char* why);

    std::optional<SaveState> written_;  // the record last written, and its stored text
    std::string writtenText_;
    static Ref<SaveManager> instance_;
    static const bool registered_;
};

}  // namespace gh
