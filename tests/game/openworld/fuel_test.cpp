/*
 * Tests how the fuel timer drains, warns and refills in the mini open world. Each test builds its
 * own engine and world, sets the static speed CarController::VitezaActuala by hand and lets frames
 * run, then reads the timer and the active flags of signs, pedals and panels. The two refill tests
 * first empty the tank by running 21 s at 20 mph, one second more than it holds.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "game/openworld/fuel_timer.h"
#include "game/openworld/gas_station_box.h"
#include "game/openworld/mini_open_world.h"
#include "game/openworld/total_score_open_world.h"
#include "game/vehicle/car_controller.h"

namespace gh {
namespace {

// Both draining speeds expect 15 s left after 5 s, so above the limit the tank empties by time and
// not by speed. Exactly 3.0 mph still costs nothing.
TEST(Fuel, DrainsOnlyAboveThreeMph) {
    for (auto [mph, drained] :
         {std::pair{0.0f, false}, {3.0f, false}, {3.1f, true}, {50.0f, true}}) {
        TestEngine t;
        MiniOpenWorld w(t);
        auto& fuel = w.Find<FuelTimer>();
        CarController::VitezaActuala = mph;
        t.Seconds(5);
        EXPECT_NEAR(fuel.timeLeft, drained ? 15.0f : 20.0f, 0.02f) << mph << " mph";
        EXPECT_NEAR(w.Get("FuelGauge").GetComponent<Image>()->fillAmount, fuel.timeLeft / 20.0f,
                    1e-6f);
    }
}

TEST(Fuel, SignsWarningsAndPedalsFollowTheLevel) {
    struct Row {
        float drivenSeconds;  // since the scene started, at 10 mph
        bool fuelSign, lowWarning, pedals, refillPanel;
    };
    // Capacity 20: the fuel sign between 4 and 20 s left, the warning at 2 s or less.
    const Row rows[] = {
        {0.0f, false, false, true, false},  // full: the first frame hides the sign
        {1.0f, true, false, true, false},   {15.5f, true, false, true, false},
        {16.5f, false, false, true, false}, {17.9f, false, false, true, false},
        {18.1f, false, true, true, false},  {21.0f, false, true, false, true},
    };
    TestEngine t;
    MiniOpenWorld w(t);
    CarController::VitezaActuala = 10.0f;
    float driven = 0.0f;
    for (const Row& r : rows) {
        // One world serves all rows, so their times must rise: going from 1.0 to 15.5 runs another
        // 14.5 s.
        if (r.drivenSeconds > driven) t.Seconds(r.drivenSeconds - driven);
        driven = r.drivenSeconds;
        SCOPED_TRACE("after " + std::to_string(r.drivenSeconds) + " s");
        EXPECT_EQ(w.Active("FuelText"), r.fuelSign);
        EXPECT_EQ(w.Active("LowFuelText"), r.lowWarning);
        EXPECT_EQ(w.Active("LowFuelSound"), r.lowWarning);
        EXPECT_EQ(w.Active("Acceleratie"), r.pedals);
        EXPECT_EQ(w.Active("Frana"), r.pedals);
        EXPECT_EQ(w.Active("AcceleratieFalsa"), !r.pedals);
        EXPECT_EQ(w.Active("FranaFalsa"), !r.pedals);
        EXPECT_EQ(w.Active("RefillPannel"), r.refillPanel);
    }
}

TEST(Fuel, StationFillsAtThirtyPerSecondButOnlyPayingRestoresThePedals) {
    TestEngine t;
    MiniOpenWorld w(t);
    auto& fuel = w.Find<FuelTimer>();
    CarController::VitezaActuala = 20.0f;
    t.Seconds(21);
    ASSERT_LE(fuel.timeLeft, 0.0f);

    w.Enter("GasStation");
    ASSERT_TRUE(GasStationBox::charging);
    float before = fuel.timeLeft;
    t.Frames(10);
    // Ten frames at 60 a second add 5.0 s. The speed is still 20 mph, so a drain in the same
    // frames would leave a gain of only about 4.83 and fail.
    EXPECT_NEAR(fuel.timeLeft - before, 30.0f * 10 / 60.0f, 1e-3f);
    t.Seconds(1);
    EXPECT_GT(fuel.timeLeft, 20.0f) << "stops adding only once past the capacity";
    // A frame adds 0.5 s, so the last step can pass the capacity by no more than that.
    EXPECT_LT(fuel.timeLeft, 20.0f + 30.0f / 60.0f + 1e-3f);
    EXPECT_TRUE(w.Active("TankFullText"));
    EXPECT_TRUE(w.Active("PumpBellSound"));
    EXPECT_FALSE(w.Active("Acceleratie")) << "still inert: the empty state ends only by paying";
    EXPECT_TRUE(w.Active("RefillPannel"));

    // Out of the station the 20 mph counts again: from 20.5 at most, one second brings the tank
    // below 20.
    w.Exit("GasStation");
    t.Seconds(1);
    EXPECT_LT(fuel.timeLeft, 20.0f);
    EXPECT_FALSE(w.Active("TankFullText"));
    EXPECT_FALSE(w.Active("PumpBellSound"));
}

TEST(Fuel, PaidRefillNeedsOneHundred) {
    for (auto [total, refilled] : {std::pair{99, false}, {100, true}, {250, true}}) {
        TestEngine t;
        MiniOpenWorld w(t);
        auto& fuel = w.Find<FuelTimer>();
        CarController::VitezaActuala = 20.0f;
        t.Seconds(21);
        TotalScoreOpenWorld::totalScoreOpenWorld = total;
        fuel.CallOperation("RefillGas");
        SCOPED_TRACE("total " + std::to_string(total));
        // A total of 250 becomes 150 and 100 becomes 0, while 99 stays whole and leaves the tank
        // empty.
        EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld, refilled ? total - 100 : total);
        EXPECT_EQ(fuel.timeLeft > 0.0f, refilled);
        EXPECT_EQ(w.Active("Acceleratie"), refilled);
        EXPECT_EQ(w.Active("AcceleratieFalsa"), !refilled);
        EXPECT_EQ(w.Active("RefillPannel"), !refilled);
        EXPECT_EQ(w.Active("RefillPannelConfirmed"), refilled);
    }
}

}  // namespace
}  // namespace gh
