/*
 * Plays the truck garage in a headless game: buying, browsing, painting and returning to the menu.
 * OpenOn prepares the stored record and the process-wide truck index, then boots the menu on them.
 * The tests then follow values that may differ from one another: the truck on show against the
 * truck flagged for driving, and the gold in memory against the gold in the stored record.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/text.h"
#include "game/frontend/color_picker.h"
#include "game/frontend/frontend_fixture.h"
#include "game/frontend/menu_scene.h"
#include "game/frontend/truck_catalogue.h"
#include "game/process_state.h"
#include "game/state/pref_keys.h"
#include "game/state/save_manager.h"
#include "support/temp_folder.h"

namespace gh {
namespace {

using fixture::Game;

// Looks at the object's own flag and not at its parents, so a button inside a hidden panel still
// counts as shown.
bool Shown(const Ref<GameObject>& o) {
    return o->activeSelf();
}

// Buy buttons on screen, by truck number.
std::vector<int> BuyButtonsShown(MenuScene& m) {
    std::vector<int> out;
    for (int n : kTrucksForSale)
        if (Shown(m.BuyButton(n))) out.push_back(n);
    return out;
}

// Collects every flag that is set, not just the first, so one left behind by an earlier truck
// fails the comparison.
std::vector<int> FlagsSet() {
    std::vector<int> out;
    for (int n = 1; n <= 14; ++n)
        if (MenuSceneFlags::Truck(n)) out.push_back(n);
    return out;
}

// A menu opened on truck `number` with `gold` in the stored record.
void OpenOn(Game& g, int number, int32_t gold) {
    // The record and the index have to be in place before Boot opens the menu. The index counts
    // from 0, so truck 4 is stored as 3.
    g.StoreRecord(SaveState{.gold = gold});
    SaveState::truckNum = number - 1;
    g.Boot();
    g.Frames(1);
}

TEST(Garage, BuyingNeedsThePriceAndNoMore) {
    struct Case {
        int truck;
        int32_t gold;
        bool bought;
    };
    // The gold either meets the price exactly or misses it by one: truck 4 costs 500, so 500 buys
    // it and leaves 0, while 499 buys nothing and stays 499.
    for (Case c : {Case{4, 500, true}, Case{4, 499, false}, Case{11, 4500, true},
                   Case{11, 4499, false}, Case{14, 9000, true}}) {
        Game g;
        OpenOn(g, c.truck, c.gold);
        MenuScene& m = g.menu();
        const std::string key(*prefkeys::TruckOwned(c.truck));
        ASSERT_EQ(BuyButtonsShown(m), std::vector<int>{c.truck});
        // Called by name so that one loop can reach each truck's own purchase method.
        m.CallOperation("GetTruck" + std::to_string(c.truck));
        const int32_t left = c.bought ? c.gold - TruckPrice(c.truck) : c.gold;
        EXPECT_EQ(SaveManager::Instance()->state.gold, left) << c.truck << " " << c.gold;
        // The stored record has to agree with memory right away, before another frame runs.
        EXPECT_EQ(g.StoredRecord().gold, left);
        EXPECT_EQ(g.prefs().HasKey(key), c.bought);
        EXPECT_EQ(m.Owned(c.truck), c.bought ? 1 : 0);
        EXPECT_EQ(Shown(m.BuyButton(c.truck)), !c.bought);
        // Select and Drive stand where the buy button stood once the truck is owned.
        EXPECT_EQ(Shown(m.selectButton), c.bought);
        EXPECT_EQ(Shown(m.driveButton), c.bought);
        g.Frames(1);
        EXPECT_EQ(m.totalScoreText->GetComponent<Text>()->text, std::to_string(left));
        EXPECT_EQ(BuyButtonsShown(m).empty(), c.bought);
    }
}

TEST(Garage, BrowsingStopsAtBothEndsWithoutSaving) {
    struct Case {
        int truck;
        void (MenuScene::*browse)();
    };
    // Truck 14 has index 13 and truck 1 has index 0; a step past either end must leave both the
    // menu's index and the shared one unchanged.
    for (Case c : {Case{14, &MenuScene::IncreaseTruckNum}, Case{1, &MenuScene::DecreaseTruckNum}}) {
        Game g;
        OpenOn(g, c.truck, 0);
        MenuScene& m = g.menu();
        SaveManager::Instance()->state.gold = 5;  // reaches the store only by a save
        (m.*c.browse)();
        EXPECT_EQ(m.truckNum, c.truck - 1);
        EXPECT_EQ(SaveState::truckNum, c.truck - 1);
        EXPECT_EQ(FlagsSet(), std::vector<int>{1}) << "truck 14 is not owned: truck 1 drives";
        EXPECT_EQ(g.StoredRecord().gold, 0) << c.truck;
    }
}

// The preview and the buttons follow every step of browsing; the flag the driving scenes
// read follows only onto trucks the player owns.
TEST(Garage, FlagsPreviewAndButtonsFollowBrowsing) {
    Game g;
    // Truck 5 becomes owned through its key before the menu opens. Trucks 8 and 10 count as owned
    // without one, as their empty buy lists below show.
    g.prefs().SetInt("truck5Owned", 1);
    OpenOn(g, 3, 0);
    MenuScene& m = g.menu();
    struct Step {
        void (MenuScene::*browse)();
        int truck;
        int driven;
        std::vector<int> buyShown;
    };
    // Each row continues from the one before. Trucks 6 and 7 are not owned, so truck 5 stays the
    // driven one until browsing reaches 8; the last row steps back to 9 while 10 still drives.
    const Step steps[] = {
        {&MenuScene::IncreaseTruckNum, 4, 3, {4}},  {&MenuScene::IncreaseTruckNum, 5, 5, {}},
        {&MenuScene::IncreaseTruckNum, 6, 5, {6}},  {&MenuScene::IncreaseTruckNum, 7, 5, {7}},
        {&MenuScene::IncreaseTruckNum, 8, 8, {}},   {&MenuScene::IncreaseTruckNum, 9, 8, {9}},
        {&MenuScene::IncreaseTruckNum, 10, 10, {}}, {&MenuScene::DecreaseTruckNum, 9, 10, {9}},
    };
    for (const Step& s : steps) {
        // Changes the amount before every step, so a match with the stored record proves that this
        // step saved and not an earlier one.
        SaveManager::Instance()->state.gold += 1;
        (m.*s.browse)();
        g.Frames(1);  // the per-frame refresh keeps what browsing showed
        EXPECT_EQ(FlagsSet(), std::vector<int>{s.driven}) << "truck " << s.truck;
        EXPECT_EQ(SaveState::truckNum, s.truck - 1);
        EXPECT_EQ(g.StoredRecord().gold, SaveManager::Instance()->state.gold) << "saved";
        EXPECT_EQ(BuyButtonsShown(m), s.buyShown) << "truck " << s.truck;
        EXPECT_EQ(Shown(m.selectButton), s.buyShown.empty()) << "truck " << s.truck;
        EXPECT_EQ(Shown(m.driveButton), s.buyShown.empty());
        for (int n = 1; n <= 14; ++n) {
            EXPECT_EQ(Shown(m.Preview(n)), n == s.truck);
            EXPECT_EQ(Shown(m.ColorPanel(n)), n == s.truck);
        }
    }
}

TEST(Garage, StartupOpensOnTheStoredTruckAndClearsTheSelection) {
    Game g;
    OpenOn(g, 2, 0);
    MenuScene& m = g.menu();
    // Sets the selection first, so that the reload has something to clear.
    m.SelectedTruck();
    EXPECT_TRUE(MenuScene::truckSelected);
    // Two steps lead from truck 2 to truck 4, which is not owned: the index moves on to 3, but the
    // driving flag stops at truck 3.
    m.IncreaseTruckNum();
    m.IncreaseTruckNum();
    g.engine().LoadScene("Menu");  // leave and come back within the run
    g.Frames(2);
    EXPECT_FALSE(MenuScene::truckSelected);
    // The reload replaced the MenuScene, so the new one is fetched here; `m` still refers to the
    // old one.
    EXPECT_EQ(g.menu().truckNum, 3);
    EXPECT_EQ(FlagsSet(), std::vector<int>{3}) << "truck 4 is shown, truck 3 drives";
    EXPECT_EQ(BuyButtonsShown(g.menu()), std::vector<int>{4});

    // A stored index out of range changes no flag and no preview; the per-frame refresh
    // goes by the flagged truck, which is owned.
    SaveState::truckNum = 14;
    g.engine().LoadScene("Menu");
    g.Frames(2);
    EXPECT_EQ(FlagsSet(), std::vector<int>{3});
    // The fixture creates all 14 previews active, so finding them all shown means that nothing was
    // switched.
    for (int n = 1; n <= 14; ++n) EXPECT_TRUE(Shown(g.menu().Preview(n))) << n;
    EXPECT_EQ(BuyButtonsShown(g.menu()), std::vector<int>{});
}

TEST(Garage, EveryPickerPaintsItsTruckEveryFrame) {
    Game g;
    OpenOn(g, 1, 0);
    MenuScene& m = g.menu();
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(m.Paint(n)->color, m.Picker(n)->color) << n;
    m.Picker(9)->color = glm::vec4(0.5f, 0.25f, 1.0f, 1.0f);  // truck 9 is not shown
    g.Frames(1);
    EXPECT_EQ(m.Paint(9)->color, glm::vec4(0.5f, 0.25f, 1.0f, 1.0f));
}

TEST(Garage, RelaunchKeepsTheOwnedTrucks) {
    TempFolder dir;
    // Both runs share one folder: the first buys truck 4 with 600 gold, the second must find it
    // owned and 100 gold left.
    for (int run = 0; run < 2; ++run) {
        auto opened = OpenPrefsStore(dir.path());
        ASSERT_TRUE(opened.store);
        {
            Game g;  // resets every process-wide static, as a new process starts
            // Set before Boot, so that the record is written to and read from the folder's store.
            // Only a raw pointer is passed: `opened` keeps ownership and, declared outside this
            // block, outlives the Game.
            g.engine().setPrefs(opened.store.get());
            if (run == 0) {
                OpenOn(g, 4, 600);
                g.menu().GetTruck4();
                EXPECT_EQ(g.menu().truck4Owned, 1);
            } else {
                // The truck index is not carried over between runs, so it starts at 0 and the next
                // line moves it to truck 4.
                EXPECT_EQ(SaveState::truckNum, 0);
                SaveState::truckNum = 3;
                g.Boot();
                g.Frames(1);
                EXPECT_EQ(g.menu().truck4Owned, 1);
                EXPECT_EQ(g.menu().scor, 100);
                EXPECT_TRUE(BuyButtonsShown(g.menu()).empty());
                EXPECT_TRUE(Shown(g.menu().driveButton));
            }
        }
        // Runs after the Game is gone and before the next pass opens the folder, so the second run
        // reads everything the first one wrote.
        opened.store->Flush();
    }
}

}  // namespace
}  // namespace gh
