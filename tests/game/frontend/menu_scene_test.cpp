/*
 * Boots the menu in a fixture Game, steps it by frames or seconds, and checks start-up, sliding,
 * fading, settings and the zoom into a level by reading scene objects. Stored prefs or a save
 * record are written before Boot, because start-up reads them. Settings, building stage and gold
 * then live in SaveState statics and in the SaveManager, and a value changed there stays out of
 * the store until something saves it. Tests that try several settings build a fresh Game per case,
 * so that one choice cannot leak into the next.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/frontend/frontend_fixture.h"
#include "game/frontend/menu_scene.h"
#include "game/levels/manager.h"
#include "game/state/pref_keys.h"
#include "game/state/save_manager.h"
#include "game/vehicle/car_controller.h"
#include "scenes/scene_check.h"

namespace gh {
namespace {

using fixture::Game;

// Horizontal offset of the container that holds the screens: 0 at index 0, -1280 at index 1 and
// 1280 at index 2, so it moves opposite to the screen being shown.
float ContainerX(MenuScene& m) { return m.menuContainer->anchoredPosition.x; }
// Reads the object's own flag, not whether its parents are active too. The reference must be set,
// since it is dereferenced unchecked.
bool Shown(const Ref<GameObject>& o) { return o->activeSelf(); }

TEST(MenuStartup, ShowsStoredGoldAndSetsTheDriveStatics) {
    Game g;
    // Written before Boot so that start-up finds it; the other fields keep their defaults.
    g.StoreRecord(SaveState{.gold = 1234});
    g.Boot();
    g.Frames(1);
    MenuScene& m = g.menu();
    EXPECT_EQ(m.scor, 1234);
    EXPECT_EQ(m.totalScoreText->GetComponent<Text>()->text, "1234");
    // Statics of the car class: menu start-up sets them although no car is driven here.
    EXPECT_EQ(CarController::UpgradeTorque, 4800);
    EXPECT_EQ(CarController::Viteza, 50);
    EXPECT_FALSE(Shown(m.settingsPannel));
    EXPECT_FALSE(Shown(m.resetPanel));
    // Gold that changes shows on the next frame.
    SaveManager::Instance()->state.gold = 77;
    g.Frames(1);
    EXPECT_EQ(m.totalScoreText->GetComponent<Text>()->text, "77");
}

TEST(MenuStartup, NoRecordStartsAFreshOneAtZeroGold) {
    Game g;
    g.Boot();
    g.Frames(1);
    EXPECT_EQ(g.menu().totalScoreText->GetComponent<Text>()->text, "0");
    // Start-up writes the new record itself instead of waiting for the first save.
    EXPECT_TRUE(g.prefs().HasKey(prefkeys::kSave));
}

TEST(MenuSlide, TenthOfTheRemainingDistanceEachFrame) {
    Game g;
    g.Boot();
    g.Frames(1);
    MenuScene& m = g.menu();
    ASSERT_FLOAT_EQ(ContainerX(m), 0.0f);
    m.OnShopClick();
    g.Frames(1);
    // A tenth of the way from 0 to 1280.
    EXPECT_NEAR(ContainerX(m), 128.0f, 1e-3f);
    g.Frames(1);
    // 128 + 0.1 * (1280 - 128) = 128 + 115.2. The steps shrink as the target nears.
    EXPECT_NEAR(ContainerX(m), 243.2f, 1e-3f);
    // The step does not depend on the frame time.
    g.t.Frames(1, 0.25f);
    // About 346.88. This frame lasts a quarter of a second, yet it covers the same tenth of what
    // remains.
    EXPECT_NEAR(ContainerX(m), 243.2f + 0.1f * (1280.0f - 243.2f), 1e-3f);

    struct Case {
        int index;
        float x;
    };
    // Indices other than 1 and 2 lead back to 0, which 3 and -1 check from either side.
    for (Case c : {Case{0, 0}, Case{1, -1280}, Case{2, 1280}, Case{3, 0}, Case{-1, 0}}) {
        m.NavigateTo(c.index);
        // NavigateTo sets the target that later frames slide towards.
        EXPECT_EQ(m.desiredMenuPosition, glm::vec3(c.x, 0, 0)) << c.index;
        m.SetCameraTo(c.index);
        // No frame has run since the call, so SetCameraTo must have moved the container at once.
        EXPECT_FLOAT_EQ(ContainerX(m), c.x) << c.index;
    }
}

TEST(MenuStartup, OpensOnTheScreenTheLevelManagerAsksFor) {
    Game g;
    g.Boot();
    // Set after Boot, which creates the Manager. The Manager is persistent, so the value survives
    // the reload that follows.
    Manager::Instance()->menuFocus = 1;
    g.engine().LoadScene("Menu");
    g.Frames(1);  // the reload switches at the end of this frame
    g.Frames(1);
    // A slide from 0 would have reached just -128 after its first frame.
    EXPECT_FLOAT_EQ(ContainerX(g.menu()), -1280.0f);  // placed, not sliding
}

TEST(MenuFade, OverlayLosesAThirdASecond) {
    Game g;
    g.Boot();
    CanvasGroup& overlay = *g.Find("Fade")->GetComponent<CanvasGroup>();
    g.Seconds(1.0f);
    EXPECT_EQ(g.menu().fadeGroup.get(), &overlay);
    // The overlay starts opaque and loses 0.33 a second: 1 - 0.33 = 0.67, then 1 - 0.99 = 0.01
    // after three seconds.
    EXPECT_NEAR(overlay.alpha, 0.67f, 1e-3f);
    g.Seconds(2.0f);
    EXPECT_NEAR(overlay.alpha, 0.01f, 1e-3f);
    g.Seconds(0.05f);
    // Another 0.05 s would take 0.0165, more than the 0.01 left, so an exact 0 shows that alpha is
    // clamped.
    EXPECT_EQ(overlay.alpha, 0.0f);
    g.Seconds(5.0f);
    EXPECT_EQ(overlay.alpha, 0.0f);
}

TEST(MenuSettings, GraphicsApplyWhenThePanelCloses) {
    // choose is the graphics button pressed, leave the call that closes the panel. level and
    // shadows are the quality expected afterwards.
    struct Case {
        const char* name;
        void (MenuScene::*choose)();
        void (MenuScene::*leave)();
        int level;
        bool shadows;
    };
    // Start-up applies high (the process starts at 1): level 1 with shadows.
    for (Case c : {Case{"low, closed", &MenuScene::ToggleSettingsButtonLow,
                        &MenuScene::ToggleSettingsMenu, 0, false},
                   Case{"high, closed", &MenuScene::ToggleSettingsButtonHigh,
                        &MenuScene::ToggleSettingsMenu, 1, true},
                   Case{"low, reset", &MenuScene::ToggleSettingsButtonLow,
                        &MenuScene::ResetBuildings, 1, true}}) {
        Game g;
        g.Boot();
        g.Frames(1);
        MenuScene& m = g.menu();
        EXPECT_EQ(g.engine().quality.level, 1) << c.name;
        // The panel starts hidden, so this toggle opens it, and a second one in leave closes it.
        m.ToggleSettingsMenu();  // open
        (m.*c.choose)();
        // Derived from the button, so the table needs no columns for the images. These and the
        // static change at the press, before the panel closes.
        const bool low = c.choose == &MenuScene::ToggleSettingsButtonLow;
        EXPECT_EQ(Shown(m.lowImage), low) << c.name;
        EXPECT_EQ(Shown(m.highImage), !low) << c.name;
        EXPECT_EQ(SaveState::settingsbutton, low ? 0 : 1) << c.name;
        (m.*c.leave)();
        EXPECT_FALSE(Shown(m.settingsPannel)) << c.name;
        // Closing by the toggle applies the choice, so low gives level 0 without shadows. Leaving
        // through ResetBuildings ends at level 1 with shadows even though low was chosen.
        EXPECT_EQ(g.engine().quality.level, c.level) << c.name;
        EXPECT_EQ(g.engine().quality.shadows, c.shadows) << c.name;
    }
}

TEST(MenuSettings, UnknownGraphicsSettingOnlyFlipsThePanel) {
    Game g;
    g.Boot();
    g.Frames(1);
    MenuScene& m = g.menu();
    SaveManager::Instance()->state.gold = 999;  // visible in the store only after a save
    SaveState::settingsbutton = 5;
    // Differs from the level 1 with shadows that start-up applied, so falling back to high would
    // show.
    g.engine().quality = {0, false};
    m.ToggleSettingsMenu();
    EXPECT_TRUE(Shown(m.settingsPannel));
    EXPECT_EQ(g.engine().quality.level, 0);
    // Still 0, so this toggle did not save the 999 held in memory.
    EXPECT_EQ(g.StoredRecord().gold, 0);
}

TEST(MenuSettings, ControllerTypeIsWrittenAndShown) {
    for (int stored : {0, 1, 7}) {
        Game g;
        g.prefs().SetInt(prefkeys::kController, stored);
        g.Boot();
        g.Frames(1);
        MenuScene& m = g.menu();
        // The stored number is kept as it is, even 7, which matches neither controller.
        EXPECT_EQ(m.controllerType, stored);
        // An unknown value leaves both as the scene has them (both shown here).
        EXPECT_EQ(Shown(m.volanText), stored != 0) << stored;
        EXPECT_EQ(Shown(m.leftRightText), stored != 1) << stored;
        m.ToggleSettingsControllerVolan();
        // The toggle writes the pref and swaps the labels within the call; no frame is needed.
        EXPECT_EQ(g.prefs().GetInt(prefkeys::kController), 1);
        EXPECT_TRUE(Shown(m.volanText));
        EXPECT_FALSE(Shown(m.leftRightText));
        m.ToggleSettingsControllerButtons();
        EXPECT_EQ(g.prefs().GetInt(prefkeys::kController), 0);
        EXPECT_FALSE(Shown(m.volanText));
        EXPECT_TRUE(Shown(m.leftRightText));
    }
}

TEST(MenuSettings, ResetBuildingsClearsTheStoredStage) {
    Game g;
    g.prefs().SetInt(prefkeys::kBuildingProgress, 17);
    g.Boot();
    g.Frames(1);
    MenuScene& m = g.menu();
    EXPECT_EQ(SaveState::buildProgress, 17);
    // Both panels are opened first, so that ResetBuildings has something to hide.
    m.OpenResetPanel();
    m.ToggleSettingsMenu();
    m.ResetBuildings();
    EXPECT_EQ(SaveState::buildProgress, 0);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(g.prefs().GetInt(prefkeys::kBuildingProgress, -1), 0);
    EXPECT_FALSE(Shown(m.resetPanel));
    EXPECT_FALSE(Shown(m.settingsPannel));
    // Loading again proves that the reset reached the prefs and not just the static.
    m.LoadBuildingProgress();
    EXPECT_EQ(SaveState::buildProgress, 0);
}

TEST(MenuStartup, BootCreatesThePersistentObjectsOnce) {
    Game g;
    g.Boot();
    SaveManager* store = SaveManager::Instance();
    Manager* manager = Manager::Instance();
    g.Frames(1);
    g.Boot();  // a reload of the menu through start-up again
    g.engine().LoadScene("Menu");
    g.Frames(2);
    EXPECT_EQ(SaveManager::Instance(), store);
    EXPECT_EQ(Manager::Instance(), manager);
    // Instance() could stay the same while a duplicate sits beside it, so the objects are counted
    // as well.
    EXPECT_EQ(g.engine().persistentScene().FindObjectsOfType<Manager>().size(), 1u);
    g.menu().ExitTheGame();
    EXPECT_TRUE(g.engine().quitRequested());
}

TEST(MenuZoom, ZoomsIntoTheLevelScreenThenLoadsTheFirstLevel) {
    Game g;
    g.Boot();
    g.Frames(1);
    MenuScene& m = g.menu();
    m.SetCameraTo(1);
    // With the identity as curve, the eased value equals the elapsed fraction, which makes the
    // halfway numbers below easy to derive.
    m.enteringLevelZoomCurve = [](float t) { return t; };
    m.isEnteringLevel = true;
    g.Seconds(1.5f);
    // Half done after 1.5 s, so the whole zoom takes three seconds.
    EXPECT_NEAR(m.zoomTranzition, 0.5f, 0.01f);
    EXPECT_NEAR(m.menuContainer->transform().localScale.x, 3.0f, 0.05f);
    // The offset is multiplied by the scale, -1280 * 3 = -3840, which keeps the level screen in
    // view while it grows.
    EXPECT_NEAR(m.menuContainer->anchoredPosition.x, -1280.0f * 3.0f, 15.0f);
    EXPECT_NEAR(m.fadeGroup->alpha, 0.5f, 0.01f);  // fading out as it zooms
    // 3.1 s in total, just past the end of the zoom, when the level is loaded.
    g.Seconds(1.6f);
    EXPECT_EQ(g.engine().activeScene().name(), "Level1");
}

TEST(MenuStartup, ReferenceCheckNamesTheFieldsAsTheSceneSetsThem) {
    Game g;
    g.Boot();
    Scene& menu = g.engine().activeScene();
    // The scene as built has no unset reference, so the names below come from the fields cleared
    // here.
    EXPECT_TRUE(FindUnsetReferences(menu).empty());
    MenuScene& m = *menu.FindObjectOfType<MenuScene>();
    m.truck5ImageOpenWolrd = nullptr;
    m.Car1Color = nullptr;
    m.fcp = nullptr;
    m.getTruck14Button = nullptr;
    // The expected order differs from the order of clearing above: the check lists fields in an
    // order of its own, and the comparison depends on it.
    EXPECT_EQ(FindUnsetReferences(menu),
              (std::vector<std::string>{"Menu (MenuScene).Car1Color", "Menu (MenuScene).fcp",
                                        "Menu (MenuScene).truck5ImageOpenWolrd",
                                        "Menu (MenuScene).getTruck14Button"}));
}

}  // namespace
}  // namespace gh
