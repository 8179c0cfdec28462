#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/platform.h"
#include "game/levels/game_scene.h"
#include "scenes/levels/level_desc.h"
#include "scenes/menu_game.h"
#include "support/gl_fixture.h"

namespace gh {
namespace {

// The menu's screens and the levels drawn at the size a phone in landscape gives, in one
// offscreen window. Set GH_SCREENSHOT_DIR to keep the frames.
class FrontEndRender : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        PlatformConfig config;
        config.width = 1280;
        config.height = 720;
        config.vsync = false;
        platform_ = std::make_unique<Platform>(config);
        PinGlDrivers();
    }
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
    }
}

TEST_F(FrontEndRender, EveryLevelAndTheClosingSceneDraw) {
    game_->Boot();
    std::vector<std::string> names;
    for (int n = 1; n <= kCareerLevels; ++n) names.push_back("Level" + std::to_string(n));
    names.push_back("GameOver");
    for (const std::string& name : names) {
        game_->engine().LoadSceneNow(name);
        Frames(1);
        if (GameScene* fade = game_->engine().FindObjectOfType<GameScene>())
            fade->fadeInDurration = 0.001f;
        const ImageData image = Frames(40);
        Keep(image, name);
        EXPECT_GT(DistinctColours(image), 2000u) << name;
    }
}

}  // namespace
}  // namespace gh
