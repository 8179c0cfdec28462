/*
 * Exercises SaveManager, which keeps a SaveState in memory and its enciphered text in the
 * preferences. Create adds the component, which loads the stored record at once or stores a new
 * one. The tests then change the state, call the manager and compare with what Stored reads from
 * the preferences. The later tests cover a relaunch on a real folder and stored values that cannot
 * be read.
 */
#include "game/state/save_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/process_state.h"
#include "game/state/helper.h"
#include "game/state/pref_keys.h"
#include "support/save_vectors.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace gh {
namespace {

// Log::Count looks for this text, so it has to match the logged message, odd spacing included.
constexpr const char* kFirstLaunch = "No save file found , creating a new one!";

class SaveManagerTest : public ::testing::Test {
protected:
    // Opens an empty scene if there is none yet. Anything the load should find must be in the
    // preferences before this call.
    SaveManager& Create() {
        if (!t.engine().hasActiveScene()) t.EmptyScene();
        return t.scene().CreateObject("SaveManager").AddComponent<SaveManager>();
    }
    PrefsStore& prefs() { return t.engine().prefs(); }
    // Deciphers the stored text without going through the manager, so a test sees what was really
    // written and not what is in memory. Throws if the text cannot be read.
    SaveState Stored() {
        return Helper::Deserialize(Helper::Decrypt(prefs().GetString(prefkeys::kSave)));
    }
    TestEngine t;
};

TEST_F(SaveManagerTest, FirstLaunchStoresANewRecordAndSaysSoOnce) {
    SaveManager& store = Create();
    EXPECT_EQ(SaveManager::Instance(), &store);
    EXPECT_EQ(store.state, SaveState{});
    ASSERT_TRUE(prefs().HasKey(prefkeys::kSave));
    EXPECT_EQ(Stored(), SaveState{});
    // This load finds the record that the first one stored, so the message is not logged again.
    store.Load();
    EXPECT_EQ(Log::Count(kFirstLaunch), 1);
}

TEST_F(SaveManagerTest, SaveThenLoadRestoresEveryField) {
    SaveManager& store = Create();
    // The seven values all differ and include both int32_t limits, so two swapped fields or a
    // shortened number would show.
    const SaveState written{-5,
                            70000,
                            12,
                            -1,
                            std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max(),
                            65536};
    store.state = written;
    store.Save();
    // Cleared first, so that the values can only come back from the store.
    store.state = SaveState{};
    store.Load();
    EXPECT_EQ(store.state, written);
}

TEST_F(SaveManagerTest, SurvivesSceneLoadsAndIsGoneWithItsObject) {
    SaveManager& store = Create();
    t.EmptyScene("Other");
    t.Frames(1);
    ASSERT_EQ(SaveManager::Instance(), &store);
    SaveManager& newer = Create();
    // The newest manager takes over as the instance. Once it is destroyed the instance is null; it
    // does not fall back to the first one.
    EXPECT_EQ(SaveManager::Instance(), &newer);
    newer.gameObject().Destroy();
    t.Frames(1);
    EXPECT_EQ(SaveManager::Instance(), nullptr);
}

TEST_F(SaveManagerTest, PurchasesSpendGoldSetTheLowFiveBitsAndSaveOnlyOnSuccess) {
    struct Case {
        int32_t gold, index, cost;
        bool bought;
        int32_t goldAfter;
        uint32_t bitsAfter;
    };
    const Case cases[] = {
        {100, 3, 100, true, 0, 1u << 3},     // exactly enough
        {99, 3, 100, false, 99, 0},          // one short
        {500, 35, 100, true, 400, 1u << 3},  // index 35 is bit 3
        {100, -1, 0, true, 100, 1u << 31},   // index -1 is bit 31
        {-5, 0, 0, false, -5, 0},            // in debt, even a free one
    };
    using Buy = bool (SaveManager::*)(int32_t, int32_t);
    // Member pointers let the same cases run against both kinds of upgrade and the field that
    // belongs to each.
    struct Kind {
        Buy buy;
        int32_t SaveState::*bits;
    };
    for (Kind kind : {Kind{&SaveManager::BuyUpgrade, &SaveState::upgradeOwned},
                      Kind{&SaveManager::BuySecondUpgrade, &SaveState::secondUpgradeOwned}}) {
        for (const Case& c : cases) {
            SaveManager& store = Create();
            // The cases share one store, so the record is reset and saved to give the comparison
            // below a known starting text.
            store.state = SaveState{};
            store.state.gold = c.gold;
            store.Save();
            const std::string before = prefs().GetString(prefkeys::kSave);
            EXPECT_EQ((store.*kind.buy)(c.index, c.cost), c.bought) << c.index;
            EXPECT_EQ(store.state.gold, c.goldAfter);
            EXPECT_EQ(static_cast<uint32_t>(store.state.*kind.bits), c.bitsAfter);
            // Each successful case changes the record, even the free one, which sets bit 31 while
            // gold stays at 100. A changed text therefore means a save, and an equal one means
            // that a refused purchase wrote nothing.
            EXPECT_EQ(prefs().GetString(prefkeys::kSave) == before, !c.bought);
            EXPECT_EQ(Stored(), store.state);
        }
    }
}

TEST_F(SaveManagerTest, OwnershipTestsOnlyTheLowFiveBitsOfTheIndex) {
    SaveManager& store = Create();
    store.state.upgradeOwned = (1 << 1) | (1 << 3);
    store.state.secondUpgradeOwned = std::numeric_limits<int32_t>::min();
    // The index is taken modulo 32: 33 tests bit 1, 35 tests bit 3 and -1 tests bit 31. Bit 31 is
    // clear in upgradeOwned but is the one bit set in the smallest int32_t.
    const std::pair<int32_t, bool> first[] = {{1, true},  {3, true},  {33, true},
                                              {35, true}, {2, false}, {-1, false}};
    for (auto [index, owned] : first) EXPECT_EQ(store.IsUpgradeOwned(index), owned) << index;
    EXPECT_TRUE(store.IsSecondUpgradeOwned(-1));
    EXPECT_TRUE(store.IsSecondUpgradeOwned(31));
    EXPECT_FALSE(store.IsSecondUpgradeOwned(0));
}

TEST_F(SaveManagerTest, UnlockingWithoutSavingIsLostAtTheNextLoad) {
    SaveManager& store = Create();
    store.UnlockUpgrade(2);
    // Index 34 is bit 2, as the check for index 2 below confirms.
    store.UnlockSecondUpgrade(34);
    EXPECT_TRUE(store.IsUpgradeOwned(2));
    EXPECT_TRUE(store.IsSecondUpgradeOwned(2));
    // Unlocking changes the record in memory; the stored one stays as it was until a Save.
    EXPECT_EQ(Stored(), SaveState{});
    store.Load();
    EXPECT_FALSE(store.IsUpgradeOwned(2));
    EXPECT_FALSE(store.IsSecondUpgradeOwned(2));
}

TEST_F(SaveManagerTest, OnlyTheNextLevelInOrderCompletesAndSaves) {
    SaveManager& store = Create();
    store.state.completedLevel = 2;
    store.Save();
    // Each pair is an index and the completedLevel expected after it. A level counts when its
    // index equals the number completed so far: with 2 completed, indexes 1 and 3 do nothing and 2
    // raises it to 3. Repeating 2 then has no effect, and 3 gives 4.
    const std::pair<int32_t, int32_t> steps[] = {{1, 2}, {3, 2}, {2, 3}, {2, 3}, {3, 4}};
    for (auto [index, after] : steps) {
        store.CompleteLevel(index);
        EXPECT_EQ(store.state.completedLevel, after) << index;
        EXPECT_EQ(Stored().completedLevel, after) << index;
    }
}

TEST_F(SaveManagerTest, ResetSaveDeletesTheStoredRecordOnly) {
    SaveManager& store = Create();
    store.state.gold = 250;
    store.Save();
    store.ResetSave();
    EXPECT_FALSE(prefs().HasKey(prefkeys::kSave));
    EXPECT_EQ(store.state.gold, 250);
    // The record has not changed since the last save, but its stored value is gone, so it has to
    // be written again.
    store.Save();
    EXPECT_EQ(Stored().gold, 250);
}

// A record saved again unchanged is not written again; but one whose stored value was
// replaced in the meantime is.
TEST_F(SaveManagerTest, SavingAnUnchangedRecordRestoresAReplacedStoredValue) {
    SaveManager& store = Create();
    store.state.gold = 250;
    store.Save();
    // Replaces the stored value once with text that is itself a readable record and once with a
    // value of another type. A Save that compared the record only with what it wrote last would
    // miss both.
    for (bool asNumber : {false, true}) {
        SCOPED_TRACE(asNumber ? "a number" : "other text");
        if (asNumber)
            prefs().SetInt(prefkeys::kSave, 7);
        else
            prefs().SetString(prefkeys::kSave, Helper::Encrypt("<SaveState />"));
        store.Save();
        EXPECT_EQ(Stored(), store.state);
    }
}

TEST_F(SaveManagerTest, ARelaunchResetsTheStaticsAndReadsTheRecordBack) {
    TempFolder folder;
    {
        // The inner block closes the first store before the folder is opened again, as the end of
        // a process would.
        auto disk = OpenPrefsStore(folder.path()).store;
        t.engine().setPrefs(disk.get());
        SaveManager& store = Create();
        store.state.gold = 4321;
        store.Save();
        SaveState::truckNum = 9;
        SaveState::settingsbutton = 0;
        SaveState::buildProgress = 20;
    }
    ResetProcessState();
    // The first manager logged the first-launch message, which would otherwise be counted below.
    Log::ClearHistory();
    EXPECT_EQ(SaveState::truckNum, 0);
    EXPECT_EQ(SaveState::settingsbutton, 1);
    EXPECT_EQ(SaveState::buildProgress, 0);

    auto disk = OpenPrefsStore(folder.path()).store;
    t.engine().setPrefs(disk.get());
    EXPECT_EQ(Create().state.gold, 4321);
    EXPECT_EQ(Log::Count(kFirstLaunch), 0);
    // The store opened here is destroyed at the end of the test, before the fixture's engine, so
    // the engine is pointed back at its own store.
    t.engine().setPrefs(&t.prefs());
}

// One way of putting an unreadable value under the save key; the name becomes part of the test
// name.
struct Unreadable {
    const char* name;
    std::function<void(PrefsStore&)> store;
};

class UnreadableRecord : public SaveManagerTest,
                         public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableRecord, IsKeptAsideReportedOnceAndReplacedByANewRecord) {
    // Must come before Create, because adding the component already reads the key.
    GetParam().store(prefs());
    // Kind, text and number are all noted, so the kept copy can be compared whichever type the
    // case stored.
    const PrefsKind kind = prefs().KindOf(prefkeys::kSave);
    const std::string oldText = prefs().GetString(prefkeys::kSave);
    const int32_t oldInt = prefs().GetInt(prefkeys::kSave);

    SaveManager& store = Create();
    EXPECT_EQ(store.state, SaveState{});
    EXPECT_EQ(Stored(), SaveState{});
    EXPECT_EQ(prefs().KindOf(prefkeys::kSaveUnreadable), kind);
    EXPECT_EQ(prefs().GetString(prefkeys::kSaveUnreadable), oldText);
    EXPECT_EQ(prefs().GetInt(prefkeys::kSaveUnreadable), oldInt);
    // Exactly one line means that the new record is not announced as a first launch as well.
    ASSERT_EQ(Log::History().size(), 1u);
    EXPECT_NE(Log::History()[0].find("save.unreadable"), std::string::npos);
    // The report must not quote the stored value. Short texts are left out because they could
    // match part of the message by chance.
    if (oldText.size() > 4) {
        EXPECT_EQ(Log::History()[0].find(oldText), std::string::npos);
    }
    EXPECT_EQ(Log::History()[0].find("507218"), std::string::npos);
}

// The cases differ in the step at which reading fails: the Base64 form, the padding, the pass
// phrase, the XML, the root element or the type of the value. The names must be unique and free of
// spaces, since GoogleTest builds the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UnreadableRecord,
    ::testing::Values(
        Unreadable{"NotBase64", [](PrefsStore& p) { p.SetString("save", "%%%%not base64"); }},
        Unreadable{"Empty", [](PrefsStore& p) { p.SetString("save", ""); }},
        Unreadable{"BadPadding", [](PrefsStore& p) { p.SetString("save", vectors::kNoPadding); }},
        Unreadable{"OtherPassPhrase",
                   [](PrefsStore& p) { p.SetString("save", vectors::kOtherPhrase); }},
        Unreadable{"NotXml", [](PrefsStore& p) { p.SetString("save", vectors::kNotXml); }},
        Unreadable{"WrongRoot", [](PrefsStore& p) { p.SetString("save", vectors::kWrongRoot); }},
        Unreadable{"AnInteger", [](PrefsStore& p) { p.SetInt("save", 42); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveManagerTest, AnEarlierUnreadableValueIsNeverOverwritten) {
    // The first place is already taken, so the value that cannot be read now goes under the same
    // key with ".2" added.
    prefs().SetString(prefkeys::kSaveUnreadable, "first");
    prefs().SetString(prefkeys::kSave, "second");
    Create();
    EXPECT_EQ(prefs().GetString(prefkeys::kSaveUnreadable), "first");
    EXPECT_EQ(prefs().GetString("save.unreadable.2"), "second");
}

}  // namespace
}  // namespace gh
