// Start-up straight into a scene, as the command line does it.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/frontend/game_boot.h"
#include "game/frontend/menu_scene_flags.h"
#include "game/openworld/coin.h"
#include "game/state/save_state.h"
#include "game/vehicle/car_controller.h"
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
// (the stored index, truck 1 after a launch), so coins pay as they do after the menu; a
// truck an earlier menu raised stays, and the menu itself raises its own.
TEST(GameBoot, AScenePastTheMenuDrivesTheTruckTheGarageWouldHaveShown) {
    struct Case {
        const char* scene;
        int truckNum;  // SaveState.truckNum at boot
        int raised;    // flag set before boot, 0 for none
        int expected;  // flag set after boot, 0 for none
        int32_t coin;  // what a coin is worth then
    };
    for (Case c :
         {Case{"Level1", 0, 0, 1, 3}, Case{"OpenWorld", 0, 0, 1, 3}, Case{"GameOver", 8, 0, 9, 7},
          Case{"Level2", 0, 12, 12, 10}, Case{"GameOver", 20, 0, 0, 0}, Case{"Menu", 3, 0, 4, 5}}) {
        TestEngine t(true);
        SaveState::truckNum = c.truckNum;
        if (c.raised) MenuSceneFlags::Truck(c.raised) = true;
        BootGame(t.engine(), c.scene);
        if (std::string_view(c.scene) == "Menu") t.Frames(1);  // the menu's start-up
        EXPECT_EQ(MenuSceneFlags::FirstSet(), c.expected) << c.scene << " " << c.truckNum;
        for (int n = c.expected + 1; c.expected && n <= 14; ++n)
            EXPECT_FALSE(MenuSceneFlags::Truck(n)) << c.scene << " " << n;
        EXPECT_EQ(Coin::ValueForSelectedTruck(), c.coin) << c.scene << " " << c.truckNum;
    }
}

}  // namespace
}  // namespace gh
