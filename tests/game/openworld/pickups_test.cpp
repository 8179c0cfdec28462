/*
 * Tests what the truck picks up, loses or sets off in the open world: coins, cargo items, the
 * boost, the downtown arrows and the log hazard. Trucks enter volumes through
 * MiniOpenWorld::Enter, while cargo hits are made by hand and passed straight to the item. Scores
 * are static and change within the call, but the cargo text follows only in a frame, so tests run
 * one before they read it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collision.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/state/menu_scene_flags.h"
#include "game/vehicle/boost.h"
#include "game/openworld/coin.h"
#include "game/openworld/mini_open_world.h"
#include "game/openworld/cargo_item.h"
#include "game/openworld/scoring_system.h"
#include "game/openworld/total_score_open_world.h"

namespace gh {
namespace {

std::string CargoText(MiniOpenWorld& w) {
    return w.Get("CargoValue").GetComponent<Text>()->text;
}

TEST(Coins, ValueGoesByTruckGroup) {
    struct Case {
        std::vector<int> flagged;
        int value;
    };
    // The rows mark the edges of the truck groups: 1 to 3 give 3, 4 to 8 give 5, 9 to 11 give 7
    // and 12 to 14 give 10. Without a flag a coin is worth nothing.
    const Case cases[] = {
        {{1}, 3},  {{3}, 3},   {{4}, 5},   {{7}, 5}, {{8}, 5},    {{9}, 7},
        {{11}, 7}, {{12}, 10}, {{14}, 10}, {{}, 0},  {{12, 2}, 3} /* groups are tested in order */};
    for (const Case& c : cases) {
        TestEngine t;
        MiniOpenWorld w(t);
        // Set after the world is built, so Truck1 stays the one driving; the value of a coin goes
        // by the flags and not by the active truck.
        for (int n : c.flagged) MenuSceneFlags::Truck(n) = true;
        ScoringSystem::levelScore = 10;
        int total = TotalScoreOpenWorld::totalScoreOpenWorld;
        w.Enter("Coin1");
        SCOPED_TRACE("first flag " + std::to_string(c.flagged.empty() ? 0 : c.flagged[0]));
        // The truck's two colliders both meet the coin, yet its value may be added only once.
        EXPECT_EQ(ScoringSystem::levelScore, 10 + c.value);
        EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld, total + c.value);
        // Set by the pickup even when the coin was worth nothing, and cleared again by the frame
        // below.
        EXPECT_TRUE(Coin::banCules);
        t.Frames(1);
        EXPECT_EQ(w.scene().FindIncludingInactive("Coin1"), nullptr)
            << "removed, with or without effect";
        EXPECT_EQ(CargoText(w), "Cargo Value: " + std::to_string(10 + c.value));
        EXPECT_FALSE(Coin::banCules);
    }
}

TEST(LostCargo, ChargesItsValueOnlyWhileTheCargoValueIsPositive) {
    struct Case {
        int cargoValue;
        std::vector<int> items;  // values of items lost one after the other
        int cargoAfter, totalChange;
    };
    // In the first row 6 - 4 leaves 2, which is still positive, so the second item is charged in
    // full and the value ends at -2. The total loses 4 + 4 = 8.
    const Case cases[] = {
        {6, {4, 4}, -2, -8},  // below zero without a bound
        {2, {5, 9}, 0, -5},   // -3 after the first; the next sets 0 and charges nothing
        {0, {3}, 0, 0},
    };
    for (const Case& c : cases) {
        TestEngine t;
        MiniOpenWorld w(t);
        w.Enter("Warehouse");
        // Set after the warehouse, so that nothing done on entering can change the starting value
        // of the row.
        ScoringSystem::levelScore = c.cargoValue;
        int total = TotalScoreOpenWorld::totalScoreOpenWorld;
        GameObject& cargo = w.Get("MissionCargo1");
        for (size_t i = 0; i < c.items.size(); ++i) {
            // No frame runs between the hits, so a destroyed item is still among the children and
            // index 1 still means the second item.
            GameObject& item = *cargo.children()[i];
            item.GetComponent<CargoItem>()->valoarePachet = c.items[i];
            Collision hit;
            // Alternates between ground and water, as hitting either one loses the item.
            hit.gameObject = &w.Get(i % 2 ? "Water" : "Terrain");
            item.GetComponent<CargoItem>()->OnCollisionEnter(hit);
            EXPECT_TRUE(item.destroyed());
        }
        SCOPED_TRACE("cargo value " + std::to_string(c.cargoValue));
        EXPECT_EQ(ScoringSystem::levelScore, c.cargoAfter);
        EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld - total, c.totalChange);
        EXPECT_EQ(Log::Count("atins"), static_cast<int>(c.items.size()));
        t.Frames(1);
        EXPECT_EQ(CargoText(w), "Cargo Value: " + std::to_string(c.cargoAfter));
    }
}

TEST(LostCargo, OtherContactsAndRepeatedHitsAreIgnored) {
    TestEngine t;
    MiniOpenWorld w(t);
    w.Enter("Warehouse");
    ScoringSystem::levelScore = 20;
    GameObject& cargo = w.Get("MissionCargo1");
    auto* item = cargo.children()[0]->GetComponent<CargoItem>();
    Collision bed;
    // Touching the truck or the other item of the load is normal while driving and must cost
    // nothing.
    bed.gameObject = &w.truck();
    item->OnCollisionEnter(bed);
    bed.gameObject = cargo.children()[1];
    item->OnCollisionEnter(bed);
    EXPECT_EQ(ScoringSystem::levelScore, 20);
    EXPECT_FALSE(CargoItem::obiectPicat);

    Collision ground;
    ground.gameObject = &w.Get("Terrain");
    item->OnCollisionEnter(ground);
    ground.gameObject = &w.Get("Water");  // a second contact beginning in the same step
    item->OnCollisionEnter(ground);
    // One charge of 4 from 20 gives 16; counting the water contact as well would give 12.
    EXPECT_EQ(ScoringSystem::levelScore, 16);
}

TEST(Boost, ChargesInEightHundredThirtyFourFramesAndBoostsAsLongAgain) {
    TestEngine t;
    MiniOpenWorld w(t);  // one frame has run
    auto& boost = w.Find<Boost>();
    auto* bar = w.Get("BoostBar").GetComponent<Image>();
    // With the frame run by the constructor this makes 833, one short of a full bar.
    t.Frames(832);
    EXPECT_FALSE(w.Active("ThunderButton")) << "hidden while the bar charges";
    t.Frames(1);
    EXPECT_TRUE(w.Active("ThunderButton"));
    EXPECT_EQ(boost.boost, 100.0f);
    EXPECT_NEAR(bar->color.g, 1.0f, 1e-6f);

    boost.CallOperation("StartBoost");
    EXPECT_TRUE(Boost::boosted);
    EXPECT_FALSE(w.Active("ThunderButton"));
    EXPECT_TRUE(w.Active("ThunderButtonFake"));
    t.Frames(1);
    EXPECT_GT(bar->color.r, 0.99f) << "empty again: red";
    EXPECT_LT(bar->fillAmount, 1.0f);
    // Together with the single frame above, 833 frames of boost have passed, so the next one must
    // end it.
    t.Frames(832);
    EXPECT_TRUE(Boost::boosted);
    t.Frames(1);
    EXPECT_FALSE(Boost::boosted) << "the boost lasts exactly one charge, 834 frames";
    EXPECT_FALSE(w.Active("ThunderButtonFake"));
    EXPECT_TRUE(w.Active("ThunderButton"));
}

TEST(Zones, DownTownHidesTheArrowsEachTime) {
    TestEngine t;
    MiniOpenWorld w(t);
    EXPECT_TRUE(w.Active("DownTownArrow5"));
    w.Enter("DownTown");
    EXPECT_FALSE(w.Active("DownTownArrow1"));
    EXPECT_FALSE(w.Active("DownTownArrow14"));
    // The warehouse comes first because a drop-off counts as a delivery only with a load on board.
    // Each Enter also leaves the volume before it.
    w.Enter("Warehouse");
    w.Enter("DropOff");  // a delivery shows them again
    EXPECT_TRUE(w.Active("DownTownArrow14"));
    w.Enter("DownTown");
    EXPECT_FALSE(w.Active("DownTownArrow14"));
}

TEST(Zones, LogHazardShowsPantaForTwoSecondsOnce) {
    TestEngine t;
    MiniOpenWorld w(t);
    EXPECT_FALSE(w.Active("Butuci"));
    EXPECT_FALSE(w.Active("Panta"));
    t.Seconds(5);  // the running clock does not count
    w.Enter("LogHazard");
    EXPECT_TRUE(w.Active("Butuci"));
    // 1.9 s is just short of the two seconds and the further 0.2 s passes them. Had the 5 s before
    // the hazard counted, Panta would already be hidden here.
    t.Seconds(1.9f);
    EXPECT_TRUE(w.Active("Panta"));
    t.Seconds(0.2f);
    EXPECT_FALSE(w.Active("Panta"));
    EXPECT_TRUE(w.Active("Butuci")) << "the logs stay down";

    w.Enter("LogHazard");  // the count is never reset: hidden on the next frame
    EXPECT_TRUE(w.Active("Panta"));
    t.Frames(1);
    EXPECT_FALSE(w.Active("Panta"));
}

}  // namespace
}  // namespace gh
