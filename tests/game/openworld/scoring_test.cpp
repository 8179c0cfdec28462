/*
 * Follows money between the saved record, the static total and the texts on screen. The open-world
 * total is read from the record when the scene loads and written back each frame, while the cargo
 * value is redrawn on an event and the level-complete panel just displays. Where a test sets the
 * record's gold matters, because an active total display overwrites it.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/openworld/level_complete_score.h"
#include "game/openworld/mini_open_world.h"
#include "game/openworld/scoring_system.h"
#include "game/openworld/total_score_open_world.h"
#include "game/state/save_manager.h"

namespace gh {
namespace {

std::string TextOf(MiniOpenWorld& w, std::string_view name) {
    return w.Get(name).GetComponent<Text>()->text;
}

TEST(Scoring, TotalComesFromTheRecordAndGoesBackEveryFrame) {
    TestEngine t;
    MiniOpenWorld w(t);
    // The world is left first, since its total display would otherwise overwrite the gold set
    // below.
    t.engine().LoadScene("Menu");
    t.Frames(1);
    w.store().state.gold = 2500;  // as the garage leaves it
    w.Reload();
    EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld, 2500);
    EXPECT_EQ(TextOf(w, "Total"), "2500");
    w.store().state.gold = 9999;  // a direct change lasts only until the display's next frame
    // The total wins over the record's 9999, and a negative value is shown and stored without
    // being clamped.
    TotalScoreOpenWorld::totalScoreOpenWorld = -40;
    t.Frames(1);
    EXPECT_EQ(TextOf(w, "Total"), "-40");
    EXPECT_EQ(w.StoredGold(), -40);
}

TEST(Scoring, CargoValueLineChangesOnlyOnACoinOrALostItem) {
    TestEngine t;
    // Set before the world is built, because the line is first written when the scene starts.
    ScoringSystem::levelScore = -3;
    MiniOpenWorld w(t);
    EXPECT_EQ(TextOf(w, "CargoValue"), "Cargo Value: -3");
    ScoringSystem::levelScore = 12;
    t.Frames(3);
    EXPECT_EQ(TextOf(w, "CargoValue"), "Cargo Value: -3") << "a delivery's reset shows later";
    // The coin makes the line redraw, and it then shows the 12 that was set earlier.
    w.Enter("Coin2");
    t.Frames(1);
    EXPECT_EQ(TextOf(w, "CargoValue"), "Cargo Value: 12");
}

// The finish zone has credited the earnings once already: the panel only shows them.
TEST(Scoring, LevelCompletePanelShowsEarningsAndBalanceWithoutCrediting) {
    TestEngine t;
    MiniOpenWorld w(t);
    GameObject& panel = w.scene().CreateObject("LevelCompletePanel");
    auto& lc = panel.AddComponent<LevelCompleteScore>();
    lc.levelCompleteScoreText = &w.scene().CreateObject("Earned", &panel).AddComponent<Text>();
    lc.totalScoreText = &w.scene().CreateObject("Balance", &panel).AddComponent<Text>();
    // Left active, the display would write its own total over the record's gold.
    w.Get("Total").SetActive(false);  // a career level has no open-world total
    ScoringSystem::levelScore = 40;
    w.store().state.gold = 1040;
    // The 1040 already contains the 40 earned. Thirty frames would expose a panel that adds it
    // once or on each frame.
    t.Frames(30);
    EXPECT_EQ(w.store().state.gold, 1040);
    EXPECT_EQ(w.StoredGold(), 1040);
    EXPECT_EQ(lc.levelCompleteScoreText->text, "Money earned: 40");
    EXPECT_EQ(lc.totalScoreText->text, "1040");
    EXPECT_EQ(lc.num, 1040);
}

}  // namespace
}  // namespace gh
