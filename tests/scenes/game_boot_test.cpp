// Start-up straight into a scene, as the command line does it.
#include "game/frontend/game_boot.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/state/menu_scene_flags.h"
#include "game/openworld/coin.h"
#include "game/openworld/mission_box_construction_end.h"
#include "game/openworld/open_world_manager.h"
#include "game/openworld/total_score_open_world.h"
#include "game/state/helper.h"
#include "game/state/pref_keys.h"
#include "game/state/save_state.h"
#include "game/vehicle/car_controller.h"
#include "scenes/open_world_fixture.h"
#include "support/test_engine.h"

namespace gh {
namespace {

// The graphics level chosen on the command line stands for the stored setting everywhere;
// without one, the stored setting (high on a fresh record) is what the engine draws with.
TEST(GameBoot, TheEngineDrawsAtTheSettingOrItsOverride) {
    struct Case {
        int override;
        int level;
    };
    for (Case c : {Case{-1, 1}, Case{0, 0}, Case{1, 1}}) {
        TestEngine t(true);
        t.engine().quality.level = 7;  // anything but a real level
        BootGame(t.engine(), "GameOver", c.override);
        EXPECT_EQ(SaveState::settingsbutton, c.level) << c.override;
        EXPECT_EQ(t.engine().quality.level, c.level) << c.override;
        EXPECT_EQ(t.engine().quality.shadows, c.level == 1) << c.override;
    }
}

// A driving scene opened without the menu still gets the menu's torque and top speed; values
// already set by an earlier menu stay.
TEST(GameBoot, AScenePastTheMenuGetsTheMenusDriveValues) {
    {
        TestEngine t(true);
        BootGame(t.engine(), "GameOver");
        EXPECT_EQ(CarController::UpgradeTorque, 4800);
        EXPECT_EQ(CarController::Viteza, 50);
    }
    TestEngine t(true);
    CarController::UpgradeTorque = 6000;
    CarController::Viteza = 55;
    BootGame(t.engine(), "GameOver");
    EXPECT_EQ(CarController::UpgradeTorque, 6000);
    EXPECT_EQ(CarController::Viteza, 55);
}

// Past the menu the garage never showed a truck: the scene gets the one it would have shown
// (the stored index, truck 1 after a launch) if the player owns it, else truck 1, so coins
// pay as they do after the menu; a truck an earlier menu raised stays, and the menu itself
// raises its own.
TEST(GameBoot, AScenePastTheMenuDrivesTheTruckTheGarageWouldHaveShown) {
    struct Case {
        const char* scene;
        int truckNum;  // SaveState.truckNum at boot
        bool owned;    // "truck9Owned" and "truck4Owned" hold 1
        int raised;    // flag set before boot, 0 for none
        int expected;  // flag set after boot, 0 for none
        int32_t coin;  // what a coin is worth then
    };
    for (Case c : {Case{"Level1", 0, false, 0, 1, 3}, Case{"OpenWorld", 0, false, 0, 1, 3},
                   Case{"GameOver", 8, true, 0, 9, 7}, Case{"OpenWorld", 8, false, 0, 1, 3},
                   Case{"Level1", 7, false, 0, 8, 5}, Case{"Level2", 0, false, 12, 12, 10},
                   Case{"GameOver", 20, false, 0, 0, 0}, Case{"Menu", 3, true, 0, 4, 5}}) {
        TestEngine t(true);
        SaveState::truckNum = c.truckNum;
        if (c.owned) {
            t.prefs().SetInt("truck9Owned", 1);
            t.prefs().SetInt("truck4Owned", 1);
        }
        if (c.raised) MenuSceneFlags::Truck(c.raised) = true;
        BootGame(t.engine(), c.scene);
        if (std::string_view(c.scene) == "Menu") t.Frames(1);  // the menu's start-up
        EXPECT_EQ(MenuSceneFlags::FirstSet(), c.expected) << c.scene << " " << c.truckNum;
        for (int n = c.expected + 1; c.expected && n <= 14; ++n)
            EXPECT_FALSE(MenuSceneFlags::Truck(n)) << c.scene << " " << n;
        EXPECT_EQ(Coin::ValueForSelectedTruck(), c.coin) << c.scene << " " << c.truckNum;
    }
}

// A scene opened past the menu starts from what the stored choices say, as it does after
// the menu: the site at the stored stage (the next delivery raises it, not stage 0), the
// chosen steering control and the stored gold.
TEST(GameBoot, AScenePastTheMenuStartsFromTheStoredStageControllerAndGold) {
    OpenWorld w(20, false, [](PrefsStore& prefs) {
        prefs.SetInt(prefkeys::kController, 1);
        SaveState record;
        record.gold = 2500;
        prefs.SetString(prefkeys::kSave, Helper::Encrypt(Helper::Serialize(record)));
    });
    EXPECT_EQ(SaveState::buildProgress, 20);
    for (int b = 1; b <= 5; ++b)
        EXPECT_TRUE(w.Get("Bloc" + std::to_string(b) + "Gata").activeSelf()) << b;
    EXPECT_FALSE(w.Get("Bloc6Gata").activeSelf());
    EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld, 2500);
    EXPECT_TRUE(w.scene().FindObjectOfType<OpenWorldManager>()->volanButton->activeSelf());

    MissionBoxConstructionEnd::cargoArived = true;  // a load of bricks reached the site
    w.Steps(1);
    EXPECT_EQ(w.t.prefs().GetInt(prefkeys::kBuildingProgress), 21);
    EXPECT_TRUE(w.Get("Faza1Bloc6").activeSelf());
}

}  // namespace
}  // namespace gh
