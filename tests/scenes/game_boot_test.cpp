// Start-up straight into a scene, as the command line does it.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/frontend/game_boot.h"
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

}  // namespace
}  // namespace gh
