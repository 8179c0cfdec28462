#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/slider.h"
#include "game/frontend/frontend_fixture.h"
#include "game/frontend/loading_screen_control.h"
#include "game/frontend/menu_scene.h"
#include "game/levels/manager.h"
#include "game/state/save_manager.h"

namespace gh {
namespace {

using fixture::BarValues;
using fixture::Game;
using fixture::Gate;
using fixture::Starts;

LoadingScreenControl& OpenLevel(Game& g, const char* name) {
    g.Boot();
    g.engine().LoadScene(name);
    g.Frames(2);
    return *g.engine().FindObjectOfType<LoadingScreenControl>();
}

TEST(Loading, BarFollowsTheLoadAndFillsInTheFrameTheSceneMayTakeOver) {
    Game g;
    LoadingScreenControl& ctl = OpenLevel(g, "Level1");
    Manager::Instance()->currentLevel = 0;
    g.engine().setTimeScale(0.0f);              // paused behind a menu
    SaveManager::Instance()->state.gold = 321;  // in memory only until a save
    Gate().Arm();
    ctl.LoadScreenLevel5();
    EXPECT_FALSE(ctl.loadingScreenObj->activeSelf());  // the routine starts with the frame
    g.Frames(1);
    EXPECT_TRUE(ctl.loadingScreenObj->activeSelf());
    EXPECT_EQ(g.engine().timeScale(), 1.0f);
    ASSERT_TRUE(ctl.async);
    std::shared_ptr<AsyncLoad> load = ctl.async;
    EXPECT_FALSE(load->allowSceneActivation);

    Gate().WaitHalfway();
    g.Frames(3);
    EXPECT_FLOAT_EQ(ctl.slider->value(), 0.45f);  // half the content, on the way to 0.9
    EXPECT_EQ(Manager::Instance()->currentLevel, 0);
    EXPECT_EQ(g.StoredRecord().gold, 0);

    Gate().Release();
    g.FinishBuild(load);
    g.Frames(1);
    EXPECT_TRUE(load->isDone);
    ASSERT_GE(BarValues().size(), 3u);
    const auto& last = BarValues().back();
    const auto& before = BarValues()[BarValues().size() - 2];
    EXPECT_EQ(last.value, 1.0f);
    EXPECT_EQ(before.value, 0.9f);
    EXPECT_EQ(last.frame, g.engine().time().frameCount);  // the frame that let it activate
    for (auto& v : BarValues()) EXPECT_LE(v.value, 1.0f);

    g.Frames(1);  // the new scene starts
    ASSERT_FALSE(Starts().empty());
    EXPECT_EQ(Starts().back().scene, "Level5");
    EXPECT_EQ(Starts().back().currentLevel, 4);  // set and saved before the level started
    EXPECT_EQ(Starts().back().storedGold, 321);
    EXPECT_EQ(Starts().back().timeScale, 1.0f);
}

TEST(Loading, EachLoaderLoadsItsSceneAndRecordsItsLevel) {
    struct Case {
        const char* operation;
        int buildIndex;
        int level;
    };
    for (Case c : {Case{"LoadScreenLevel1", 1, 0}, Case{"LoadScreenLevel7", 7, 6},
                   Case{"LoadScreenLevel12", 12, 11}, Case{"LoadGameOver", 13, 12}}) {
        Game g;
        LoadingScreenControl& ctl = OpenLevel(g, "Level3");
        g.engine().setTimeScale(0.0f);
        Ref<LoadingScreenControl> loader(&ctl);
        ASSERT_TRUE(ctl.CallOperation(c.operation));
        g.Frames(1);
        // A quick worker may build the level within that frame, and the level take over.
        if (loader) g.FinishBuild(loader->async);
        g.Frames(2);
        EXPECT_EQ(g.engine().activeScene().buildIndex(), c.buildIndex) << c.operation;
        EXPECT_EQ(Manager::Instance()->currentLevel, c.level) << c.operation;
        EXPECT_EQ(g.engine().timeScale(), 1.0f);
    }
}

TEST(Loading, OpenWorldNeedsASelectionAndRecordsNothing) {
    Game g;
    SaveState::truckNum = 1;
    g.Boot();
    g.Frames(1);
    MenuScene& m = g.menu();
    m.SelectOpenWorldLevel();
    g.Frames(2);
    EXPECT_FALSE(m.async);
    EXPECT_FALSE(m.loadingScreenObj->activeSelf());

    m.SelectedTruck();
    m.IncreaseTruckNum();
    m.IncreaseTruckNum();  // on to truck 4, for sale: truck 3 drives
    Manager::Instance()->currentLevel = 7;
    SaveManager::Instance()->state.gold = 55;  // not saved
    g.engine().setTimeScale(0.5f);
    Ref<MenuScene> menu(&m);
    m.SelectOpenWorldLevel();
    g.Frames(1);
    // A quick worker may build the open world within that frame, and it take over.
    if (menu) {
        ASSERT_TRUE(m.async);
        EXPECT_TRUE(m.loadingScreenObj->activeSelf());
        g.FinishBuild(m.async);
    }
    g.Frames(2);
    ASSERT_FALSE(Starts().empty());
    const auto& start = Starts().back();
    EXPECT_EQ(start.scene, "OpenWorld");
    EXPECT_EQ(start.buildIndex, 14);
    EXPECT_EQ(start.truckFlag, 3);
    EXPECT_EQ(SaveState::truckNum, 3);
    EXPECT_EQ(start.currentLevel, 7);
    EXPECT_EQ(start.storedGold, 0);
    EXPECT_EQ(start.timeScale, 0.5f);
}

}  // namespace
}  // namespace gh
