/*
 * Plays the open world, leaves for the menu and comes back, to see what is carried over by the
 * saved record, by the preferences and by statics. The second half clears the statics but keeps
 * the store, as a new launch of the game would.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/prefs/prefs_store.h"
#include "game/openworld/mini_open_world.h"
#include "game/openworld/open_world_manager.h"
#include "game/openworld/quick_delivery.h"
#include "game/openworld/total_score_open_world.h"
#include "game/process_state.h"
#include "game/state/save_manager.h"
#include "game/state/save_state.h"

namespace gh {
namespace {

// Makes two deliveries, starts a quick run without finishing it and leaves. The scene is the menu
// afterwards, so a caller has to Reload before the next Visit.
void Visit(MiniOpenWorld& w) {
    w.Enter("Warehouse");
    w.t.Frames(1);
    w.Enter("DropOff");
    w.t.Frames(1);
    w.Enter("ConstructionBox");
    w.t.Frames(1);
    w.Enter("ConstructionDropOff");
    w.t.Frames(1);
    w.Enter("QuestionBox");
    w.truck().GetComponentInChildren<QuickDelivery>()->LoadQuickCargo();
    w.t.Frames(1);
    w.Find<OpenWorldManager>().ToMenuAndSave();
    w.t.Frames(1);
}

TEST(Revisit, LeavingAndEnteringAgainCarriesTotalStageAndRoute) {
    TestEngine t;
    MiniOpenWorld w(t);
    Visit(w);  // +1000 and the stage-1 bonus of 500; route 1
    ASSERT_EQ(t.scene().name(), "Menu");
    EXPECT_EQ(w.store().state.gold, 1500);

    w.Reload();
    EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld, 1500) << "from the record";
    EXPECT_TRUE(w.Active("Faza1Bloc1")) << "stage 1 shown";
    EXPECT_FALSE(w.Active("Countdown")) << "a run does not survive the scene";
    EXPECT_EQ(QuickDelivery::totalTime, 320.0f);
    Visit(w);
    EXPECT_EQ(QuickDelivery::num, 2) << "the route number carries on";
    // The second visit earns 1500 again, on top of the 1500 read from the record.
    EXPECT_EQ(w.store().state.gold, 3000);
    EXPECT_EQ(t.prefs().GetInt("BuildingProgress"), 2);

    // A relaunch: process state gone, the same store. The menu reads the stage back.
    ResetProcessState();
    // The reset cleared this static, so it is filled from the preferences before the world is
    // built; the world picks the stage to show from it.
    SaveState::buildProgress = t.prefs().GetInt("BuildingProgress");
    MiniOpenWorld again(t);
    EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld, 3000);
    EXPECT_TRUE(again.Active("Faza2Bloc1"));
    EXPECT_FALSE(again.Active("Faza1Bloc1"));
    // The route number lives in the process alone, so the relaunch puts it back to 0.
    EXPECT_EQ(QuickDelivery::num, 0);
}

}  // namespace
}  // namespace gh
