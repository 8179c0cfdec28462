#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "game/levels/game_scene.h"
#include "game/levels/level_manager.h"
#include "game/levels/winbox.h"
#include "scenes/levels/level_desc.h"
#include "scenes/levels/level_route.h"
#include "scenes/menu_game.h"
#include "support/gl_fixture.h"

namespace gh {
namespace {

// The menu's screens and the levels drawn at the size a phone in landscape gives, in one
// offscreen window. Set GH_SCREENSHOT_DIR to keep the frames.
class FrontEndRender : public testing::Test {
protected:
    static void SetUpTestSuite() { platform_ = OpenOffscreenPlatform(1280, 720); }
    static void TearDownTestSuite() { platform_.reset(); }
    void SetUp() override {
        if (!platform_->ok()) GTEST_SKIP() << "no GL context: " << platform_->error();
        game_ = std::make_unique<MenuGame>();
        platform_->Attach(game_->engine());
    }
    void TearDown() override { game_.reset(); }

    ImageData Frames(int n) {
        ImageData image;
        for (int i = 0; i < n; ++i) {
            platform_->PumpEvents(game_->engine());
            game_->engine().Frame(TestEngine::kFrame);
            if (i == n - 1) image = platform_->ReadPixels();
            platform_->Present();
        }
        return image;
    }
    void Keep(const ImageData& image, const std::string& name) {
        if (const char* dir = std::getenv("GH_SCREENSHOT_DIR"))
            WritePng(std::string(dir) + "/" + name + ".png", image);
    }

    static std::unique_ptr<Platform> platform_;
    std::unique_ptr<MenuGame> game_;
};
std::unique_ptr<Platform> FrontEndRender::platform_;

TEST_F(FrontEndRender, EveryMenuScreenDraws) {
    game_->Boot();
    Frames(1);
    game_->menu().fadeInSpeed = 1000.0f;  // no veil over the pictures
    struct Shot {
        const char* name;
        int screen;
        bool settings;
    };
    for (const Shot& shot : {Shot{"menu_main", 0, false}, Shot{"menu_levels", 1, false},
                             Shot{"menu_shop", 2, false}, Shot{"menu_settings", 0, true}}) {
        game_->menu().SetCameraTo(shot.screen);
        if (shot.settings) game_->menu().ToggleSettingsMenu();
        const ImageData image = Frames(3);
        Keep(image, shot.name);
        EXPECT_GT(DistinctColours(image), 2000u) << shot.name;
        // The yard and the whole UI in a few dozen calls: the UI's images share one atlas.
        const RenderStats& st = game_->engine().system<Renderer>()->stats();
        EXPECT_GT(st.uiQuads, 10) << shot.name;
        EXPECT_LE(st.uiDrawCalls, 3) << shot.name;
        EXPECT_LE(st.drawCalls + st.uiDrawCalls, 40) << shot.name;
    }
}

// The first and the last level (all twelve when the frames are kept), each from its start
// and from just before its first obstacle, and the closing scene.
TEST_F(FrontEndRender, LevelsAndTheClosingSceneDraw) {
    game_->Boot();
    std::vector<int> levels{1, kCareerLevels};
    if (std::getenv("GH_SCREENSHOT_DIR"))
        for (int n = 2; n < kCareerLevels; ++n) levels.push_back(n);
    for (int n : levels) {
        const std::string name = "Level" + std::to_string(n);
        game_->engine().LoadSceneNow(name);
        Frames(1);
        game_->engine().FindObjectOfType<GameScene>()->fadeInDurration = 0.001f;
        ImageData image = Frames(12);
        Keep(image, name);
        EXPECT_GT(DistinctColours(image), 2000u) << name;
        // The truck set down before the first obstacle, the chase camera caught up.
        const LevelRoute route(CareerLevelDesc(n));
        const float z = CareerLevelDesc(n).features.front().start - 16.0f;
        GameObject& truck = *game_->scene().FindWithTag("Player");
        truck.transform().setPosition(route.RoadPoint(z) + glm::vec3(0, 0.05f, 0));
        truck.transform().setEulerAngles({0, route.HeadingDeg(z), 0});
        if (auto* body = truck.GetComponent<RigidBody>()) body->setVelocity(glm::vec3(0.0f));
        image = Frames(40);
        Keep(image, name + "_obstacle");
        EXPECT_GT(DistinctColours(image), 2000u) << name;
        if (n == 1) {
            game_->scene().FindObjectOfType<LevelManager>()->TogglePauseMenu();
            Keep(Frames(2), name + "_paused");
            game_->scene().FindObjectOfType<LevelManager>()->TogglePauseMenu();
            game_->scene().FindObjectOfType<Winbox>()->Win();
            image = Frames(2);
            Keep(image, name + "_won");
            EXPECT_GT(DistinctColours(image), 2000u) << name;
            game_->engine().setTimeScale(1.0f);  // as the end menu's ways out leave it
        }
    }
    game_->engine().LoadSceneNow("GameOver");
    Frames(1);
    game_->engine().FindObjectOfType<GameScene>()->fadeInDurration = 0.001f;
    const ImageData image = Frames(12);
    Keep(image, "GameOver");
    EXPECT_GT(DistinctColours(image), 2000u);
}

}  // namespace
}  // namespace gh
