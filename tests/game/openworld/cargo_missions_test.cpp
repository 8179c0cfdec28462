/*
 * Runs the cargo cycle in a small open world: entering the warehouse loads the next cargo and
 * shows the drop-off, and entering the drop-off pays 1000, moves it and later hides it. Running
 * total, cargo score and completed missions are statics, so they outlive a scene, and a new visit
 * has to begin again at mission one. Enter calls the triggers directly, while the last test drives
 * through real volumes. A frame must follow a delivery before the cargo is gone and the stored
 * gold is up to date.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/openworld/mini_open_world.h"
#include "game/openworld/mission_box_end.h"
#include "game/openworld/scoring_system.h"
#include "game/openworld/total_score_open_world.h"
#include "game/state/save_manager.h"
#include "game/state/save_state.h"

namespace gh {
namespace {

// Builds numbered object names: N("Spawn", 3) is "Spawn3".
std::string N(std::string_view stem, int n) {
    return std::string(stem) + std::to_string(n);
}

// Returns the number of the one active cargo, 0 for none, or -1 for several. Delivered cargo is
// removed from the scene, hence the null check.
int ActiveCargo(MiniOpenWorld& w) {
    int active = 0;
    for (int k = 1; k <= 12; ++k)
        if (GameObject* c = w.scene().FindIncludingInactive(N("MissionCargo", k));
            c && c->activeSelf())
            active = active ? -1 : k;  // -1: more than one
    return active;
}

TEST(CargoMissions, PickupShowsTheRouteAndDeliveryPaysMovesAndHides) {
    TestEngine t;
    MiniOpenWorld w(t);
    // Stored gold and running total start apart, so the 3500 expected in the record can come only
    // from the total.
    w.store().state.gold = 0;
    TotalScoreOpenWorld::totalScoreOpenWorld = 2500;
    EXPECT_FALSE(w.Active("DropOff"));
    EXPECT_EQ(ActiveCargo(w), 0);

    w.Enter("Warehouse");
    EXPECT_TRUE(w.Active("DropOff"));
    EXPECT_EQ(ActiveCargo(w), 1);
    // A sample of the arrows: the mission route replaces the downtown one until the delivery swaps
    // them back.
    for (int n : {1, 8, 14}) {
        EXPECT_TRUE(w.Active(N("MissionArrow", n)));
        EXPECT_FALSE(w.Active(N("DownTownArrow", n)));
    }
    for (const char* hidden : {"Warehouse", "ConstructionBox", "QuestionBox"})
        EXPECT_FALSE(w.Active(hidden)) << hidden;
    t.Frames(1);

    ScoringSystem::levelScore = 37;
    w.Enter("DropOff");
    // 2500 + 1000. The 37 of levelScore is not added, just cleared.
    EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld, 3500);
    EXPECT_EQ(ScoringSystem::levelScore, 0);
    EXPECT_TRUE(MissionBoxEnd::missionComplete[0]);
    for (const char* shown : {"Warehouse", "ConstructionBox", "QuestionBox", "DownTownArrow7"})
        EXPECT_TRUE(w.Active(shown)) << shown;
    EXPECT_FALSE(w.Active("MissionArrow7"));
    t.Frames(1);
    EXPECT_EQ(w.scene().FindIncludingInactive("MissionCargo1"), nullptr)
        << "delivered cargo removed";
    EXPECT_EQ(w.StoredGold(), 3500) << "the total reaches the stored record by the next frame";
    // The drop-off moves at once, while it is still visible; hiding comes later.
    EXPECT_EQ(w.Get("DropOff").transform().position(), w.Get("Spawn1").transform().position());

    // With the frame above this is about 1.92 s after the delivery, and the next step takes it to
    // about 2.12 s.
    t.Seconds(1.9f);
    EXPECT_TRUE(w.Active("DropOff"));
    t.Seconds(0.2f);
    EXPECT_FALSE(w.Active("DropOff")) << "hidden two seconds after the delivery";

    w.Enter("Warehouse");
    EXPECT_TRUE(w.Active("DropOff")) << "the next pick-up shows it again at its new place";
    EXPECT_EQ(ActiveCargo(w), 2);
    // It was hidden with the truck inside (no exit for that): the truck arrives afresh.
    w.Enter("DropOff");
    EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld, 4500);
}

TEST(CargoMissions, TwelveLoadsInOrderThenTheTruckLeavesEmptyAndStillEarns) {
    TestEngine t;
    MiniOpenWorld w(t);
    // The thirteenth round finds no cargo left. It still pays 1000, and the drop-off stays at
    // Spawn12.
    for (int k = 1; k <= 13; ++k) {
        w.Enter("Warehouse");
        EXPECT_EQ(ActiveCargo(w), k <= 12 ? k : 0) << "pick-up " << k;
        int before = TotalScoreOpenWorld::totalScoreOpenWorld;
        w.Enter("DropOff");
        EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld, before + 1000);
        t.Frames(1);
        int place = k <= 12 ? k : 12;
        EXPECT_EQ(w.Get("DropOff").transform().position(),
                  w.Get(N("Spawn", place)).transform().position())
            << "delivery " << k;
    }
}

// The flags of an earlier visit must not choose the cargo of this one, even though the
// drop-off (inactive at load) only starts at the first pick-up.
TEST(CargoMissions, EveryVisitStartsAtMissionOne) {
    TestEngine t;
    MiniOpenWorld w(t);
    for (int k = 0; k < 3; ++k) {
        w.Enter("Warehouse");
        w.Enter("DropOff");
        t.Frames(1);
    }
    // Three deliveries have completed three missions; if those flags survived the reload, the next
    // pick-up would load cargo 4.
    w.Reload();
    w.Enter("Warehouse");
    EXPECT_EQ(ActiveCargo(w), 1);
}

TEST(CargoMissions, ConstructionPickupReturnsOnlyWhileTheSiteIsUnfinished) {
    for (auto [stage, shown] : {std::pair{35, true}, {36, false}}) {
        TestEngine t;
        MiniOpenWorld w(t);
        // Set after the world has loaded, so the delivery has to read the stage at the moment it
        // happens.
        SaveState::buildProgress = stage;
        w.Enter("Warehouse");
        w.Enter("DropOff");
        EXPECT_EQ(w.Active("ConstructionBox"), shown) << "stage " << stage;
    }
}

}  // namespace
}  // namespace gh

namespace gh {
namespace {

// The same cycle through the physics layer's trigger volumes instead of direct calls.
TEST(CargoMissions, CycleThroughRealTriggerVolumes) {
    TestEngine t;
    MiniOpenWorld w(t);
    // Read rather than assumed, so the checks hold whatever total the world starts with.
    int total = TotalScoreOpenWorld::totalScoreOpenWorld;
    w.DriveInto("Warehouse");
    EXPECT_TRUE(w.Active("MissionCargo1"));
    EXPECT_TRUE(w.Active("DropOff"));
    w.DriveInto("DropOff");
    EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld, total + 1000);
    t.Frames(1);
    EXPECT_EQ(w.StoredGold(), total + 1000);
    EXPECT_EQ(w.Get("DropOff").transform().position(), w.Get("Spawn1").transform().position());
}

}  // namespace
}  // namespace gh
