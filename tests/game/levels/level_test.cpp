/*
 * Plays career levels from a booted menu and checks truck choice, pausing, the ways out, the fade
 * and winning. The Manager outlives scene changes and carries the level number into a level and
 * the screen to open back to the menu. Gold and completed levels change in the SaveManager first
 * and count as stored once a save has run. Pause and end menus stop the clock, so the tests also
 * check that leaving a level sets the time scale back to 1.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/frontend/frontend_fixture.h"
#include "game/frontend/menu_scene.h"
#include "game/levels/game_scene.h"
#include "game/levels/level_manager.h"
#include "game/levels/manager.h"
#include "game/levels/winbox.h"
#include "game/openworld/scoring_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "game/state/save_manager.h"

namespace gh {
namespace {

using fixture::Game;

// Boots, then plays career level `number` as its loader would leave it.
LevelManager& PlayLevel(Game& g, int number) {
    g.Boot();
    g.Frames(1);
    // Levels count from 1 in scene names but from 0 here: Level3 is stored as 2. Boot must come
    // first, since it creates the Manager.
    Manager::Instance()->currentLevel = number - 1;
    g.engine().LoadScene("Level" + std::to_string(number));
    // The first frame ends with the scene switch and the second runs the level, after which
    // LevelManager::Instance() belongs to it.
    g.Frames(2);
    return *LevelManager::Instance();
}

// Lists the active trucks by their 1-based numbers, so a second truck left on shows up as well as
// a wrong one.
std::vector<int> ActiveTrucks(LevelManager& lm) {
    std::vector<int> out;
    for (int n = 1; n <= LevelManager::kTrucks; ++n)
        if (lm.Truck(n)->activeSelf()) out.push_back(n);
    return out;
}

TEST(CareerLevel, ActivatesTheFirstFlaggedTruckOfEleven) {
    struct Case {
        std::vector<int> flags;
        std::vector<int> active;
    };
    // The fixture level has truck 1 active as built.
    for (const Case& c : {Case{{2, 9}, {2}}, Case{{11}, {11}}, Case{{12}, {1}}, Case{{14}, {1}},
                          Case{{}, {1}}}) {
        Game g;
        g.Boot();
        g.Frames(1);  // the menu raises the flag of the truck it shows: replace it
        for (int n = 1; n <= 14; ++n) MenuSceneFlags::Truck(n) = false;
        for (int n : c.flags) MenuSceneFlags::Truck(n) = true;
        g.engine().LoadScene("Level2");
        g.Frames(2);
        // Flags {2, 9} give truck 2 alone: the lowest flag wins, and truck 1 is switched off. 12
        // and 14 lie beyond the eleven trucks, so they leave truck 1 just as no flag does.
        EXPECT_EQ(ActiveTrucks(*LevelManager::Instance()), c.active) << c.flags.size();
        EXPECT_FALSE(LevelManager::Instance()->pauseMenu->activeSelf());
    }
}

TEST(CareerLevel, PauseAndTheWaysOut) {
    Game g;
    LevelManager& lm = PlayLevel(g, 3);
    lm.TogglePauseMenu();
    EXPECT_TRUE(lm.pauseMenu->activeSelf());
    EXPECT_EQ(g.engine().timeScale(), 0.0f);
    lm.TogglePauseMenu();
    EXPECT_FALSE(lm.pauseMenu->activeSelf());
    EXPECT_EQ(g.engine().timeScale(), 1.0f);

    struct Case {
        const char* operation;
        const char* scene;
        bool saves;
    };
    for (Case c : {Case{"ToMenu", "Menu", false}, Case{"ToMenuAndSave", "Menu", true},
                   Case{"RestartLevel", "Level3", false},
                   Case{"RestartLevelAndSave", "Level3", true}}) {
        Game h;
        LevelManager& level = PlayLevel(h, 3);
        // Paused first, so that a time scale of 1 after the exit shows that the operation
        // restarted the clock.
        level.TogglePauseMenu();
        SaveManager::Instance()->state.gold = 40;  // reaches the store only by a save
        ASSERT_TRUE(level.CallOperation(c.operation));
        h.Frames(2);
        EXPECT_EQ(h.engine().activeScene().name(), c.scene) << c.operation;
        EXPECT_EQ(h.engine().timeScale(), 1.0f) << c.operation;
        // No record was stored beforehand, so the exits without a save leave gold at 0.
        EXPECT_EQ(h.StoredRecord().gold, c.saves ? 40 : 0) << c.operation;
    }
    lm.Victory();
    EXPECT_EQ(Log::Count("Victory!"), 1);
}

TEST(CareerLevel, FadesInOverTwoSeconds) {
    Game g;
    PlayLevel(g, 1);
    GameScene& gs = *g.engine().FindObjectOfType<GameScene>();
    CanvasGroup& fade = *g.Find("Fade")->GetComponent<CanvasGroup>();
    EXPECT_EQ(gs.fadeGroup.get(), &fade);
    // The level has run one frame since it loaded.
    g.Seconds(1.0f - 1.0f / 60.0f);
    // That earlier frame and these 59/60 s make one second, half of the two-second fade: 1 - 1/2 =
    // 0.5.
    EXPECT_NEAR(fade.alpha, 0.5f, 1e-3f);
    // gameStarted stays false until the fade is over.
    EXPECT_FALSE(gs.gameStarted);
    g.Seconds(1.0f);
    EXPECT_NEAR(fade.alpha, 0.0f, 1e-3f);
    // Rounding may leave a trace of alpha at the two-second mark; two more frames carry it past
    // the end, where it is exactly 0.
    g.Frames(2);
    EXPECT_EQ(fade.alpha, 0.0f);
    EXPECT_TRUE(gs.gameStarted);
}

TEST(CareerLevel, CompleteLevelLeavesForTheLevelSelectScreenWithTheClockRunning) {
    Game g;
    // Level 3 is the next one after two completed levels, so finishing it raises the count to 3.
    g.StoreRecord(SaveState{.completedLevel = 2});
    PlayLevel(g, 3);
    g.engine().setTimeScale(0.0f);  // behind the end menu
    g.engine().FindObjectOfType<GameScene>()->CompleteLevel();
    // No frame has run yet: the count, its save, the menu focus and the clock are all set inside
    // CompleteLevel, before the scene changes.
    EXPECT_EQ(SaveManager::Instance()->state.completedLevel, 3);
    EXPECT_EQ(g.StoredRecord().completedLevel, 3);
    EXPECT_EQ(Manager::Instance()->menuFocus, 1);
    EXPECT_EQ(g.engine().timeScale(), 1.0f);
    g.Frames(2);
    ASSERT_EQ(g.engine().activeScene().name(), "Menu");
    // The position of screen 1, which menuFocus asked for.
    EXPECT_FLOAT_EQ(g.menu().menuContainer->anchoredPosition.x, -1280.0f);
    CanvasGroup& fade = *g.menu().fadeGroup;
    const float early = fade.alpha;
    g.Seconds(1.0f);
    EXPECT_LT(fade.alpha, early);  // the menu fades in: its clock runs
}

bool ActiveSelf(Game& g, const char* name) { return g.Find(name)->activeSelf(); }

TEST(CareerLevel, DrivingIntoTheFinishWinsTheLevel) {
    struct Case {
        int level;           // 1-based, as played
        int32_t completed;   // completedLevel before
        int32_t cargo;       // cargo value when finishing
        int32_t completedAfter;
    };
    // Finishing level 3 with 2 completed raises the count to 3. Replaying level 1 or finishing
    // level 5 leaves it at 2, since neither is the next level. Cargo may be negative: 1000 - 10
    // stores 990.
    for (Case c : {Case{3, 2, 45, 3}, Case{1, 2, -10, 2}, Case{5, 2, 0, 2}}) {
        Game g;
        g.StoreRecord(SaveState{.gold = 1000, .completedLevel = c.completed});
        LevelManager& lm = PlayLevel(g, c.level);
        ScoringSystem::levelScore = c.cargo;
        EXPECT_FALSE(ActiveSelf(g, "EndMenu"));
        // At 20 units a second the truck drives into the finish, so this win comes through the
        // physics trigger and not through a direct call.
        lm.Truck(1)->GetComponent<RigidBody>()->setVelocity({0, 0, 20});
        g.Seconds(1.5f);
        EXPECT_EQ(SaveManager::Instance()->state.completedLevel, c.completedAfter) << c.level;
        EXPECT_EQ(g.StoredRecord().gold, 1000 + c.cargo) << c.level;
        EXPECT_EQ(g.StoredRecord().completedLevel, c.completedAfter);
        EXPECT_EQ(ScoringSystem::levelScore, c.cargo);  // not paid out to zero
        EXPECT_EQ(Manager::Instance()->menuFocus, 1);
        EXPECT_TRUE(ActiveSelf(g, "EndMenu"));
        EXPECT_FALSE(ActiveSelf(g, "Hud"));
        EXPECT_FALSE(ActiveSelf(g, "PauseMenu"));
        EXPECT_EQ(g.engine().timeScale(), 0.0f);

        // Another part of the truck arriving while the end menu is shown pays nothing.
        Winbox& finish = *g.engine().FindObjectOfType<Winbox>();
        // Called directly as a second arrival. The end menu is still active, and the payment must
        // not be repeated while it is.
        finish.OnTriggerEnter(*lm.Truck(1)->GetComponent<BoxCollider>());
        EXPECT_EQ(SaveManager::Instance()->state.gold, 1000 + c.cargo);
        EXPECT_EQ(SaveManager::Instance()->state.completedLevel, c.completedAfter);
        // Only the truck counts.
        g.Find("EndMenu")->SetActive(false);
        // With the end menu hidden again, its being open cannot be what turns the rock away; the
        // rock has to be refused for not being the truck.
        GameObject& rock = g.engine().activeScene().CreateObject("Rock");
        finish.OnTriggerEnter(rock.AddComponent<BoxCollider>());
        EXPECT_EQ(SaveManager::Instance()->state.gold, 1000 + c.cargo);
    }
}

TEST(CareerLevel, AfterAWinTheMenuOpensOnLevelSelectAndFadesIn) {
    Game g;
    LevelManager& lm = PlayLevel(g, 2);
    // The trigger is called directly, because this test is about what follows the win and not
    // about the drive.
    g.engine().FindObjectOfType<Winbox>()->OnTriggerEnter(
        *lm.Truck(1)->GetComponent<BoxCollider>());
    ASSERT_EQ(g.engine().timeScale(), 0.0f);
    lm.ToMenu();
    g.Frames(2);
    ASSERT_EQ(g.engine().activeScene().name(), "Menu");
    EXPECT_FLOAT_EQ(g.menu().menuContainer->anchoredPosition.x, -1280.0f);
    g.Seconds(1.0f);
    // The win stopped the clock, so a fade to 1 - 0.33 shows that ToMenu started it again. The
    // tolerance covers the frame already run, worth about 0.0055.
    EXPECT_NEAR(g.menu().fadeGroup->alpha, 0.67f, 0.01f);
    EXPECT_EQ(Manager::Instance()->menuFocus, 1);  // for the rest of the run
}

}  // namespace
}  // namespace gh
