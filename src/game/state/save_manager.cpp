/*
 * Keeps one record in memory and mirrors it, as enciphered text, in the preference store. Awake
 * publishes the instance and calls Load, which decodes the stored text, starts a new record when
 * the key is absent, or hands a value it cannot decode to KeepUnreadable. Purchases and level
 * completion change the record and end in Save, which skips the write when nothing differs. The
 * two unlock methods change memory only, so their bits reach the store with the next Save.
 */
#include "game/state/save_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"
#include "game/process_state.h"
#include "game/state/helper.h"
#include "game/state/pref_keys.h"
#include "game/state/wrapping_sum.h"

namespace gh {

Ref<SaveManager> SaveManager::instance_;
const bool SaveManager::registered_ = RegisterStaticReset([] { instance_ = nullptr; });

namespace {

// Masking to the low five bits keeps the shift in range whatever the index: 33 gives bit 1 and -1
// gives bit 31.
uint32_t BitOf(int32_t index) {
    return 1u << (static_cast<uint32_t>(index) & 31u);
}
}  // namespace

void SaveManager::Awake() {
    gameObject().DontDestroyOnLoad();
    instance_ = this;
    Load();
}

void SaveManager::ListOperations(OperationList& ops) {
    ops.add("Load", &SaveManager::Load);
    ops.add("Save", &SaveManager::Save);
    ops.add("ResetSave", &SaveManager::ResetSave);
}

void SaveManager::Load() {
    PrefsStore& prefs = engine().prefs();
    if (!prefs.HasKey(prefkeys::kSave)) {
        // ResetSave leaves the old record in memory, so a Load after it arrives here with stale
        // contents; without this line Save would store them again.
        state = SaveState{};
        Save();
        Log::Write("No save file found , creating a new one!");
        return;
    }
    if (prefs.KindOf(prefkeys::kSave) != PrefsKind::kString) {
        KeepUnreadable("it is not text");
        return;
    }
    try {
        // The assignment happens only after decoding succeeds, so a throw leaves the record as it
        // was until KeepUnreadable replaces it.
        state = Helper::Deserialize(Helper::Decrypt(prefs.GetString(prefkeys::kSave)));
    } catch (const SaveFormatError& e) {
        KeepUnreadable(e.what());
    }
}

// The player's old value is never destroyed: it goes to the first free "save.unreadable"
// key (an earlier unreadable value keeps its own), then a new record is stored.
void SaveManager::KeepUnreadable(const char* why) {
    PrefsStore& prefs = engine().prefs();
    std::string aside(prefkeys::kSaveUnreadable);
    // A key that already holds this same value is reused, so setting it aside again adds no
    // further copy.
    auto sameAsSave = [&](std::string_view key) {
        return prefs.KindOf(key) == prefs.KindOf(prefkeys::kSave) &&
               prefs.GetString(key) == prefs.GetString(prefkeys::kSave) &&
               prefs.GetInt(key) == prefs.GetInt(prefkeys::kSave);
    };
    // Tries the bare key first, then the suffixes ".2", ".3" and so on, stopping at the first that
    // is unused or holds the same value.
    for (int n = 2; prefs.HasKey(aside) && !sameAsSave(aside); ++n)
        aside = std::string(prefkeys::kSaveUnreadable) + "." + std::to_string(n);
    if (prefs.KindOf(prefkeys::kSave) == PrefsKind::kInt)
        prefs.SetInt(aside, prefs.GetInt(prefkeys::kSave));
    else
        prefs.SetString(aside, prefs.GetString(prefkeys::kSave));
    Log::Warn(std::string("the stored save record cannot be read (") + why +
              "); it was kept under \"" + aside + "\" and a new record was started");
    // Has to follow the copy above, because Save overwrites the original value.
    state = SaveState{};
    Save();
}

void SaveManager::Save() {
    // The open world saves every frame: a record the store already holds, as it was written,
    // is not enciphered again.
    PrefsStore& prefs = engine().prefs();
    // The store is compared as well as the record, since ResetSave can remove the key while
    // written_ still equals the state; without that test the next Save would write nothing.
    if (written_ && *written_ == state && prefs.KindOf(prefkeys::kSave) == PrefsKind::kString &&
        prefs.GetString(prefkeys::kSave) == writtenText_)
        return;
    writtenText_ = Helper::Encrypt(Helper::Serialize(state));
    prefs.SetString(prefkeys::kSave, writtenText_);
    written_ = state;
}

bool SaveManager::IsUpgradeOwned(int32_t index) const {
    return (static_cast<uint32_t>(state.upgradeOwned) & BitOf(index)) != 0;
}

bool SaveManager::IsSecondUpgradeOwned(int32_t index) const {
    return (static_cast<uint32_t>(state.secondUpgradeOwned) & BitOf(index)) != 0;
}

// The member pointer selects which of the two bit sets is changed. Gold equal to the cost is
// enough: with 500 gold, cost 200 and index 3, gold drops to 300 and the value 8 is or-ed in.
bool SaveManager::Buy(int32_t SaveState::*bits, int32_t index, int32_t cost) {
    if (state.gold < cost) return false;
    state.gold = WrapSub(state.gold, cost);
    state.*bits = static_cast<int32_t>(static_cast<uint32_t>(state.*bits) | BitOf(index));
    Save();
    return true;
}

bool SaveManager::BuyUpgrade(int32_t index, int32_t cost) {
    return Buy(&SaveState::upgradeOwned, index, cost);
}

bool SaveManager::BuySecondUpgrade(int32_t index, int32_t cost) {
    return Buy(&SaveState::secondUpgradeOwned, index, cost);
}

void SaveManager::UnlockUpgrade(int32_t index) {
    state.upgradeOwned =
        static_cast<int32_t>(static_cast<uint32_t>(state.upgradeOwned) | BitOf(index));
}

void SaveManager::UnlockSecondUpgrade(int32_t index) {
    state.secondUpgradeOwned =
        static_cast<int32_t>(static_cast<uint32_t>(state.secondUpgradeOwned) | BitOf(index));
}

void SaveManager::CompleteLevel(int32_t index) {
    // With completedLevel at 2, only index 2 counts and makes it 3; replaying level 1 or jumping
    // to 5 changes nothing.
    if (index != state.completedLevel) return;
    // Subtracting -1 adds one, with wrapping instead of signed overflow.
    state.completedLevel = WrapSub(index, -1);
    Save();
}

void SaveManager::ResetSave() {
    // Until Load runs, a Save would put the record in memory back under the key.
    engine().prefs().DeleteKey(prefkeys::kSave);
}

}  // namespace gh
