/*
 * Plays quick deliveries in a small open world: the QuestionBox trigger opens the offer and pauses
 * the game, LoadQuickCargo takes it, and a QuickEnd trigger or the running clock ends the run. The
 * route number, the clock, the total and the cargo value are statics that the tests read and set
 * directly. Both endings pause the game again and put the clock back to 320, so a panel has to be
 * closed before time moves on.
 */
#include "game/openworld/quick_delivery.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/state/menu_scene_flags.h"
#include "game/openworld/mini_open_world.h"
#include "game/openworld/quick_delivery_end.h"
#include "game/openworld/scoring_system.h"
#include "game/openworld/total_score_open_world.h"
#include "game/state/save_manager.h"

namespace gh {
namespace {

// Builds a numbered object name: N("QuickEnd", 3) gives "QuickEnd3".
std::string N(std::string_view stem, int n) {
    return std::string(stem) + std::to_string(n);
}

// Looks the component up on each call, so it follows the truck that the world has after a Reload.
// The truck must carry a QuickDelivery, because the result is dereferenced unchecked.
QuickDelivery& Quick(MiniOpenWorld& w) {
    return *w.truck().GetComponentInChildren<QuickDelivery>();
}
// The clock shows minutes and seconds without zero padding: 320 reads "5 : 20" and 68 reads "1 :
// 8".
std::string Clock(MiniOpenWorld& w) {
    return w.Get("ClockText").GetComponent<Text>()->text;
}

// Opens the offer and takes it. Game time runs again afterwards, so callers can advance the clock
// at once.
void Accept(MiniOpenWorld& w) {
    w.Enter("QuestionBox");
    Quick(w).LoadQuickCargo();
}

TEST(QuickDelivery, OfferPausesAndDecliningChangesNothing) {
    TestEngine t;
    MiniOpenWorld w(t);
    w.Enter("QuestionBox");
    EXPECT_EQ(t.engine().timeScale(), 0.0f);
    EXPECT_TRUE(w.Active("QuickPanel"));
    EXPECT_FALSE(w.Active("QuestionBox"));
    // Three seconds with the offer open and three more after declining must leave the clock at
    // 320, because no run has started.
    t.Seconds(3);
    Quick(w).CloseQuickDeliveryPanel();
    t.Seconds(3);
    EXPECT_EQ(t.engine().timeScale(), 1.0f);
    EXPECT_FALSE(w.Active("QuickPanel"));
    EXPECT_EQ(QuickDelivery::num, 0);
    EXPECT_EQ(QuickDelivery::totalTime, 320.0f);
    EXPECT_EQ(Clock(w), "5 : 20");
}

TEST(QuickDelivery, RoutesCycleOneToFiveAcrossVisits) {
    TestEngine t;
    MiniOpenWorld w(t);
    MenuSceneFlags::truck1 = true;
    for (int run = 1; run <= 7; ++run) {
        if (run == 4) w.Reload();  // the route number survives the scene load
        Accept(w);
        // Runs 1 to 5 give routes 1 to 5; run 6 gives 5 % 5 + 1 = 1 and run 7 gives 2.
        int route = (run - 1) % 5 + 1;
        SCOPED_TRACE("run " + std::to_string(run));
        EXPECT_EQ(QuickDelivery::num, route);
        // The log keeps the lines of earlier runs, also across the reload, so routes 1 and 2 are
        // counted twice on runs 6 and 7.
        EXPECT_EQ(Log::Count("quick deliv obj num= " + std::to_string(route)), run <= 5 ? 1 : 2);
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(w.Active(N("QuickEnd", r)), r == route);
        // Taking the offer moves the box to this route's spawn box, which is where the next offer
        // is entered.
        EXPECT_EQ(w.Get("QuestionBox").transform().position(),
                  w.Get(N("SpawnBox", route)).transform().position());
        EXPECT_TRUE(w.Active("Barrels1"));
        EXPECT_TRUE(w.Active("QuickArrow1"));
        EXPECT_FALSE(w.Active("Barrels2"));
        for (const char* hidden : {"Warehouse", "ConstructionBox", "DownTownArrow1"})
            EXPECT_FALSE(w.Active(hidden)) << hidden;
        t.Frames(1);
        // The arrow faces this route's drop-off.
        GameObject& arrow = w.Get("QuickArrow1");
        glm::vec3 to = glm::normalize(w.Get(N("QuickEnd", route)).transform().position() -
                                      arrow.transform().position());
        // The dot product of two unit vectors is 1 when they point the same way; 0.9999 allows a
        // little under one degree.
        EXPECT_GT(glm::dot(arrow.transform().forward(), to), 0.9999f);
        w.Enter(N("QuickEnd", route));
        // The drop-off paused the game, so the panel is closed before the next round makes its
        // offer.
        Quick(w).CloseQuickDeliveryDonePanel();
    }
}

TEST(QuickDelivery, ClockRunsAtHalfSpeedStopsWhilePausedAndTimesUpEveryRun) {
    TestEngine t;
    MiniOpenWorld w(t);
    constexpr float kLong = 0.25f;  // long stretches in big frames; the clock only sums them
    Accept(w);
    // At half speed 60 s take 30 off the clock: 320 - 30 = 290, shown as "4 : 50".
    t.Seconds(60, kLong);
    EXPECT_EQ(Clock(w), "4 : 50");
    t.engine().setTimeScale(0.0f);
    t.Seconds(30, kLong);
    EXPECT_NEAR(QuickDelivery::totalTime, 290.0f, 0.05f);
    t.engine().setTimeScale(1.0f);
    t.Seconds(444, kLong);  // clock at 68, past 5:20 of clock time the run ends
    EXPECT_EQ(Clock(w), "1 : 8");
    // Another 133 s take off 66.5, which leaves 68 - 66.5 = 1.5, just above the limit of 1.
    t.Seconds(133, kLong);
    EXPECT_FALSE(w.Active("TimeIsUpPanel"));
    // 640 s of game time in all: the check fires in the frame the clock falls below 1, and
    // that frame already shows 5 : 20 again.
    int frames = 0;
    // Single frames find the exact end of the run. The clock has to lose 319 to reach 1, which
    // takes 638 s at half speed. The bound of 300 frames, 5 s, ends the loop if the panel does not
    // open.
    while (!w.Active("TimeIsUpPanel") && frames < 300) {
        t.Frames(1);
        ++frames;
        if (!w.Active("TimeIsUpPanel")) {
            EXPECT_NE(Clock(w), "0 : 0");
        }
    }
    // Float sums of half frame times drift a little over a run.
    EXPECT_NEAR(60 + 444 + 133 + frames / 60.0f, 638.0f, 0.2f);
    EXPECT_EQ(Clock(w), "5 : 20");
    EXPECT_EQ(t.engine().timeScale(), 0.0f);
    EXPECT_FALSE(QuickDelivery::startTime);

    // Read after the run has ended, so the comparison covers what closing the panel does to the
    // total.
    int total = TotalScoreOpenWorld::totalScoreOpenWorld;
    Quick(w).CloseTimeIsUpPanel();
    EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld, total) << "a timed-out run costs nothing";
    for (const char* shown : {"QuestionBox", "Warehouse", "ConstructionBox", "DownTownArrow1"})
        EXPECT_TRUE(w.Active(shown)) << shown;
    for (const char* hidden : {"Countdown", "QuickArrow1", "Barrels1", "QuickEnd1"})
        EXPECT_FALSE(w.Active(hidden)) << hidden;

    // The next run in the same scene has its time limit too.
    Accept(w);
    // 640 s is just past the 638 s that a run lasts. The pause at the end then holds the reset
    // clock above zero.
    t.Seconds(640, kLong);
    EXPECT_TRUE(w.Active("TimeIsUpPanel"));
    EXPECT_GT(QuickDelivery::totalTime, 0.0f);
}

TEST(QuickDelivery, DropOffsPayElevenHundredAndTwoHundredFifty) {
    TestEngine t;
    MiniOpenWorld w(t);
    // The record's gold and the running total start equal, so their separate changes can be told
    // apart: 500 + 1100 = 1600 for the total, 500 + 40 = 540 for the gold.
    w.store().state.gold = 500;
    TotalScoreOpenWorld::totalScoreOpenWorld = 500;
    Accept(w);
    t.Seconds(10);
    ScoringSystem::levelScore = 40;
    w.Enter("QuickEnd1");
    EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld, 1600);
    EXPECT_EQ(w.store().state.gold, 540) << "the cargo value goes to the record's gold";
    EXPECT_EQ(t.engine().timeScale(), 0.0f);
    EXPECT_EQ(QuickDelivery::totalTime, 320.0f);
    EXPECT_TRUE(w.Active("QuickDonePanel"));
    EXPECT_TRUE(w.Active("QuestionBox"));
    EXPECT_FALSE(w.Active("Countdown"));
    Quick(w).CloseQuickDeliveryDonePanel();
    // The total is written to the record during a frame, so 540 is replaced by 1600 only after one
    // has passed.
    t.Frames(1);
    EXPECT_EQ(w.StoredGold(), 1600) << "then the total overwrites the saved gold";

    // The second trigger, driven by truck 13: it clears barrels and arrows of all fourteen.
    MenuSceneFlags::truck13 = true;
    w.Reload();
    ASSERT_EQ(w.truck().name, "Truck13");
    QuickDelivery::num = 4;  // the next run is the long fifth route, with the bonus at its end
    Accept(w);
    EXPECT_TRUE(w.Active("Barrels13"));
    // Measured as a difference, because the total was read from the record again at the reload.
    int before = TotalScoreOpenWorld::totalScoreOpenWorld;
    w.Enter("QuickEnd5");
    EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld - before, 1100 + 250);
    EXPECT_EQ(QuickDeliveryEnd::num, 1);
    EXPECT_FALSE(w.Active("Barrels13"));
    EXPECT_FALSE(w.Active("QuickArrow13"));
    EXPECT_TRUE(w.Active("DownTownArrow13"));
    EXPECT_TRUE(w.Active("QuickDonePanel"));
    EXPECT_EQ(t.engine().timeScale(), 0.0f);
    EXPECT_FALSE(QuickDelivery::startTime);
    // After the fifth route the box goes back to the first spawn box, where the cycle starts over.
    EXPECT_EQ(w.Get("QuestionBox").transform().position(),
              w.Get("SpawnBox1").transform().position());
}

}  // namespace
}  // namespace gh
