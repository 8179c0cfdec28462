/*
 * Takes the construction site through stages 0 to 36, four for each of nine blocks: three building
 * phases with a crane, then the finished block. A pick-up adds a tagged pallet; the drop-off
 * removes one and raises a flag, which the next frame turns into a single stage, its bonus and its
 * visible buildings. The stage is kept in SaveState::buildProgress and in the prefs, and a new
 * scene shows whatever stage it finds. The order is therefore pick-up, drop-off, then a frame, and
 * a second more before the drop-off hides.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/engine.h"
#include "engine/prefs/prefs_store.h"
#include "game/openworld/building_complete.h"
#include "game/openworld/mini_open_world.h"
#include "game/openworld/mission_box_construction.h"
#include "game/openworld/mission_box_construction_end.h"
#include "game/openworld/open_world_manager.h"
#include "game/openworld/total_score_open_world.h"
#include "game/state/save_state.h"

namespace gh {
namespace {

std::string N(std::string_view stem, int n) {
    return std::string(stem) + std::to_string(n);
}

// Collects the names of the active building parts, such as "Bloc3Gata", "Crane3" or "Faza2Bloc3".
// Comparing whole sets also catches parts left on from an earlier stage.
std::set<std::string> ActiveBuilding(MiniOpenWorld& w) {
    std::set<std::string> out;
    for (int b = 1; b <= 9; ++b) {
        std::vector<std::string> names{N("Bloc", b) + "Gata", N("Crane", b)};
        for (int p = 1; p <= 3; ++p) names.push_back(N("Faza", p) + N("Bloc", b));
        for (auto& n : names)
            if (w.Active(n)) out.insert(n);
    }
    return out;
}

// The stage table: finished blocks 1..b-1, and phase p of block b with its crane.
std::set<std::string> TableAt(int stage) {
    std::set<std::string> out;
    // The formula below would give block 10 here, which does not exist, so the finished site is
    // spelled out.
    if (stage == 36) {
        for (int b = 1; b <= 9; ++b) out.insert(N("Bloc", b) + "Gata");
        return out;
    }
    // Stage 0 and numbers out of range show no building at all.
    if (stage < 1 || stage > 36) return out;
    // Stage 21 gives b = 6, p = 1: blocks 1 to 5 finished, block 6 in phase 1 with its crane.
    // Stage 8 gives b = 3, p = 0: two blocks finished and no crane.
    int b = stage / 4 + 1, p = stage % 4;
    for (int done = 1; done < b; ++done) out.insert(N("Bloc", done) + "Gata");
    if (p) {
        out.insert(N("Faza", p) + N("Bloc", b));
        out.insert(N("Crane", b));
    }
    return out;
}

glm::vec3 Pos(MiniOpenWorld& w, std::string_view name) {
    return w.Get(name).transform().position();
}

// One full delivery. The frame after the drop-off is the one in which the stage advances.
void Deliver(MiniOpenWorld& w) {
    w.Enter("ConstructionBox");
    w.t.Frames(1);
    w.Enter("ConstructionDropOff");
    w.t.Frames(1);
    // Past HideBox, so that it cannot hide the next pick-up's drop-off.
    w.t.Seconds(1.0f);
}

TEST(Construction, NineBlocksFromStageZeroToThirtySix) {
    // Entry s - 1 is the bonus for reaching stage s; every fourth one finishes a block and pays
    // 2000.
    const int kBonus[36] = {500,  500,  500,  2000, 500,  500,  500,  2000, 750,  750,  750,  2000,
                            750,  750,  750,  2000, 750,  750,  750,  2000, 750,  750,  750,  2000,
                            1000, 1000, 1000, 2000, 1000, 1000, 1000, 2000, 1000, 1000, 1000, 2000};
    TestEngine t;
    MiniOpenWorld w(t);
    auto& manager = w.Find<OpenWorldManager>();
    auto& closer = w.Find<BuildingComplete>();
    const glm::vec3 firstPlace = Pos(w, "ConstructionDropOff");
    EXPECT_TRUE(ActiveBuilding(w).empty());
    int start = TotalScoreOpenWorld::totalScoreOpenWorld;
    for (int s = 1; s <= 36; ++s) {
        int before = TotalScoreOpenWorld::totalScoreOpenWorld;
        Deliver(w);
        SCOPED_TRACE("stage " + std::to_string(s));
        EXPECT_EQ(SaveState::buildProgress, s);
        EXPECT_EQ(t.prefs().GetInt("BuildingProgress"), s);
        EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld - before, kBonus[s - 1]);
        EXPECT_EQ(ActiveBuilding(w), TableAt(s));
        // The flag is consumed by the advance; left set, it would count the same delivery again.
        EXPECT_FALSE(MissionBoxConstructionEnd::cargoArived);
        EXPECT_TRUE(w.scene().FindAllWithTag("ConstructionBoxes").empty());
        int b = s / 4 + 1;
        // Block 1 is built where the scene places the drop-off.
        if (s < 4) {
            EXPECT_EQ(Pos(w, "ConstructionDropOff"), firstPlace);
        }
        // Finishing a block moves the drop-off to the next one: at stage 4, b is already 2. Stage
        // 36 has no next block.
        if (s >= 4 && s < 36) {
            EXPECT_EQ(Pos(w, "ConstructionDropOff"), Pos(w, N("SpawnBloc", b)));
        }
        // Stage 36 finishes a block too, but shows the last panel instead of this one.
        bool blockDone = s % 4 == 0 && s < 36;
        EXPECT_EQ(w.Active("ConstructionCompletePanel"), blockDone);
        EXPECT_EQ(w.Active("ConstructionCamera"), blockDone);
        EXPECT_EQ(w.Active("FirstPanel"), s == 4);
        EXPECT_EQ(w.Active("SunetCash"), s % 4 == 0)
            << "on from a finished block to the next phase 1";
        EXPECT_EQ(w.Active("LastPanel"), s == 36);
        if (s == 36) {
            EXPECT_FALSE(w.Active("ConstructionDropOff"));
        }
        // Both panels are closed after every stage, open or not, so that the next round sees only
        // what its own delivery opens.
        closer.CloseBuildingCompletePanel();
        manager.CloseFirstConstructionCompletePanel();
    }
    // Blocks 1-2 pay 3500 each, 3-6 pay 4250 and 7-9 pay 5000: 7000 + 17000 + 15000.
    EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld - start, 39000);
    EXPECT_TRUE(w.Active("ConstructionBox"))
        << "the delivery from 35 to 36 still shows the pick-up";

    manager.CloseLastConstructionCompletePanel();
    int before = TotalScoreOpenWorld::totalScoreOpenWorld;
    Deliver(w);
    EXPECT_EQ(SaveState::buildProgress, 36);
    EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld - before, 2000)
        << "stage 36 again pays again";
    EXPECT_TRUE(w.Active("LastPanel"));
    // Unlike the delivery that reached 36, one made at 36 leaves the pick-up hidden.
    EXPECT_FALSE(w.Active("ConstructionBox"));
}

TEST(Construction, SceneStartShowsTheStoredStage) {
    struct Case {
        int stage;
        std::set<std::string> shown;
        const char* dropOffAt;  // null: where the scene places it
    };
    const Case cases[] = {
        {0, {}, nullptr},
        {6, {"Bloc1Gata", "Faza2Bloc2", "Crane2"}, "SpawnBloc2"},
        {21,
         {"Bloc1Gata", "Bloc2Gata", "Bloc3Gata", "Bloc4Gata", "Bloc5Gata", "Faza1Bloc6", "Crane6"},
         "SpawnBloc6"},
        {36, TableAt(36), nullptr},
        {37, {}, nullptr},
        {-1, {}, nullptr},
    };
    for (const Case& c : cases) {
        TestEngine t;
        // Set before the world is built, since the scene reads the stage as it starts. For 6,
        // block 6 / 4 + 1 = 2 is in phase 6 % 4 = 2.
        SaveState::buildProgress = c.stage;
        MiniOpenWorld w(t);
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        EXPECT_EQ(ActiveBuilding(w), c.shown);
        if (c.dropOffAt) {
            EXPECT_EQ(Pos(w, "ConstructionDropOff"), Pos(w, c.dropOffAt));
        }
    }
}

TEST(Construction, OneAdvancePerFrameAndOneCopyPerPickup) {
    TestEngine t;
    MiniOpenWorld w(t);
    w.Enter("ConstructionBox");
    w.Get("ConstructionBox").SetActive(true);  // as a cargo delivery would show it again
    w.Enter("ConstructionBox");
    t.Frames(1);
    // Every entry adds its own pallet, so two are waiting.
    EXPECT_EQ(w.scene().FindAllWithTag("ConstructionBoxes").size(), 2u);
    w.Enter("ConstructionDropOff");
    w.Enter("ConstructionDropOff");  // before HideBox: counts again, but the flag is one bool
    t.Frames(1);
    // Two entries came before the frame, yet the stage rises by one, while both pallets are gone.
    EXPECT_EQ(SaveState::buildProgress, 1);
    EXPECT_TRUE(w.scene().FindAllWithTag("ConstructionBoxes").empty()) << "one removed per entry";
    // About 0.92 s after the delivery including the frame above; the next step passes one second.
    t.Seconds(0.9f);
    EXPECT_TRUE(w.Active("ConstructionDropOff"));
    t.Seconds(0.2f);
    EXPECT_FALSE(w.Active("ConstructionDropOff")) << "hidden a second after the delivery";

    // With no material picked up the drop-off still advances the stage.
    w.Get("ConstructionDropOff").SetActive(true);
    w.Enter("ConstructionDropOff");
    t.Frames(1);
    EXPECT_EQ(SaveState::buildProgress, 2);
}

// The trucks here are built as the truck prefab builds them, two colliders tagged "Player".
// A pick-up that stays shown while the truck is in it (the real one hides itself at once,
// which hides the fault) still loads one pallet for the truck, not one for each collider;
// driving out and in again loads the next.
TEST(Construction, APickUpCountsATruckOnceByItsBody) {
    TestEngine t;
    MiniOpenWorld w(t);
    // With this reference cleared the pick-up has nothing to hide, so it stays shown while the
    // truck is inside.
    w.Find<MissionBoxConstruction>().constructionMissionBox = nullptr;
    w.DriveInto("ConstructionBox");
    EXPECT_EQ(w.scene().FindAllWithTag("ConstructionBoxes").size(), 1u);
    // Driving to the warehouse takes the truck out of the pick-up, so coming back counts as a new
    // entry.
    w.DriveInto("Warehouse");
    w.DriveInto("ConstructionBox");
    EXPECT_EQ(w.scene().FindAllWithTag("ConstructionBoxes").size(), 2u);
}

}  // namespace
}  // namespace gh
