/*
 * Tests the controller that sets up the open world at scene start and handles pause, music,
 * restart and leaving. Settings, stored prefs and truck flags are read by the start steps, so each
 * test sets them before it creates MiniOpenWorld and then looks at the objects that were switched.
 * The later tests call the controller's operations by name and run frames where a scene change has
 * to take effect.
 */
#include "game/openworld/open_world_manager.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/engine.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/camera.h"
#include "game/state/menu_scene_flags.h"
#include "game/openworld/mini_open_world.h"
#include "game/openworld/total_score_open_world.h"
#include "game/state/save_manager.h"
#include "game/state/save_state.h"

namespace gh {
namespace {

std::string N(std::string_view stem, int n) {
    return std::string(stem) + std::to_string(n);
}

TEST(OpenWorldManager, GraphicsSettingSetsTheFarClip) {
    for (auto [setting, farClip] : {std::pair{0, 140.0f}, {1, 440.0f}, {2, 1000.0f}}) {
        TestEngine t;
        // Has to come before the world is built, since the camera is adjusted by the time the
        // constructor returns.
        SaveState::settingsbutton = setting;
        MiniOpenWorld w(t);
        EXPECT_EQ(w.Get("MainCamera").GetComponent<Camera>()->farClip, farClip) << setting;
    }
}

TEST(OpenWorldManager, ControllerTypeChoosesTheSteeringControls) {
    struct Case {
        // Empty means that the key is not stored at all, which must act like a stored 0.
        std::optional<int> stored;
        bool buttons, wheel;
    };
    // The scene shows both; 2 touches neither.
    const Case cases[] = {
        {std::nullopt, true, false}, {0, true, false}, {1, false, true}, {2, true, true}};
    for (const Case& c : cases) {
        TestEngine t;
        if (c.stored) t.prefs().SetInt("Controller", *c.stored);
        MiniOpenWorld w(t);
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
        EXPECT_EQ(w.Find<OpenWorldManager>().controllerType, c.stored.value_or(0));
        EXPECT_EQ(w.Active("LeftRightButtons"), c.buttons);
        EXPECT_EQ(w.Active("VolanButton"), c.wheel);
    }
}

TEST(OpenWorldManager, TheFirstFlaggedTruckIsTheOnlyOneActive) {
    {
        TestEngine t;
        // With both 3 and 7 set the lower number wins. Truck 1, active in the built scene, must
        // also be switched off, which is why the loop looks at all fourteen.
        MenuSceneFlags::truck3 = MenuSceneFlags::truck7 = true;
        MiniOpenWorld w(t);
        for (int n = 1; n <= 14; ++n) EXPECT_EQ(w.Active(N("Truck", n)), n == 3) << n;
    }
    {
        TestEngine t;  // no flag: the scene's own flags stay
        MiniOpenWorld w(t);
        for (int n = 1; n <= 14; ++n) EXPECT_EQ(w.Active(N("Truck", n)), n == 1) << n;
    }
}

TEST(OpenWorldManager, PauseMusicAndLeaving) {
    TestEngine t;
    MiniOpenWorld w(t);
    auto& m = w.Find<OpenWorldManager>();
    EXPECT_EQ(OpenWorldManager::instance.get(), &m);
    EXPECT_TRUE(w.Active("Music")) << "music is on at every scene start";
    EXPECT_TRUE(w.Active("NoMusicButton"));
    EXPECT_FALSE(w.Active("MusicButton"));
    EXPECT_FALSE(w.Active("PauseMenu"));
    m.CallOperation("StopMusic");
    EXPECT_FALSE(w.Active("Music"));
    EXPECT_TRUE(w.Active("MusicButton"));

    m.CallOperation("TogglePauseMenu");
    EXPECT_TRUE(w.Active("PauseMenu"));
    EXPECT_EQ(t.engine().timeScale(), 0.0f);
    m.CallOperation("TogglePauseMenu");
    EXPECT_EQ(t.engine().timeScale(), 1.0f);

    // Pauses once more, so that leaving starts at time scale 0 and the check for 1 below shows
    // that it was restored.
    m.CallOperation("TogglePauseMenu");
    // Total and gold get the same number, so the stored value is 4321 whichever of the two the
    // save starts from.
    TotalScoreOpenWorld::totalScoreOpenWorld = 4321;
    w.store().state.gold = 4321;
    m.CallOperation("ToMenuAndSave");
    // No frame has run since the call, so the save must already be written when ToMenuAndSave
    // returns.
    EXPECT_EQ(w.StoredGold(), 4321) << "saved before the menu loads";
    EXPECT_EQ(t.engine().timeScale(), 1.0f);
    t.Frames(1);
    EXPECT_EQ(t.scene().name(), "Menu");
}

TEST(OpenWorldManager, RestartRunsTheSceneStartAgain) {
    TestEngine t;
    MiniOpenWorld w(t);
    auto& m = w.Find<OpenWorldManager>();
    // The weak reference turns false once its object is destroyed. After the reload m no longer
    // refers to a living controller, so only old and a fresh Find are used.
    Ref<OpenWorldManager> old = &m;
    m.CallOperation("StopMusic");
    // Changed while the scene is running, so Faza1Bloc2 can appear only if the new scene reads the
    // progress again. The value is static and survives the load.
    SaveState::buildProgress = 5;
    m.CallOperation("TogglePauseMenu");
    m.CallOperation("RestartLevelAndSave");
    EXPECT_EQ(t.engine().timeScale(), 1.0f);
    t.Frames(2);
    EXPECT_EQ(t.scene().name(), MiniOpenWorld::kSceneName);
    EXPECT_FALSE(old) << "the old controller is gone";
    EXPECT_EQ(OpenWorldManager::instance.get(), &w.Find<OpenWorldManager>());
    // Music was stopped before the restart, so this shows a fresh start and not a state carried
    // over.
    EXPECT_TRUE(w.Active("Music"));
    EXPECT_TRUE(w.Active("Faza1Bloc2"));
}

}  // namespace
}  // namespace gh
