// A phone's life cycle in the real open world, drawn in an offscreen window: the system's
// events go through SDL's own queue, as a phone delivers them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/game_systems.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs_journal.h"
#include "engine/render/renderer.h"
#include "game/frontend/game_boot.h"
#include "game/state/helper.h"
#include "game/state/pref_keys.h"
#include "game/state/save_manager.h"
#include "support/gl_fixture.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace gh {
namespace {

class LifeCycle : public testing::Test {
protected:
    static void SetUpTestSuite() { platform_ = OpenOffscreenPlatform(480, 270); }
    static void TearDownTestSuite() { platform_.reset(); }
    void SetUp() override {
        if (!platform_->ok()) GTEST_SKIP() << "no GL context: " << platform_->error();
        store_ = OpenPrefsStore(folder_.path()).store;
        t_ = std::make_unique<TestEngine>(true);
        engine().setPrefs(store_.get());
        platform_->Attach(engine());
        InstallGameSystems(engine());
        BootGame(engine(), "OpenWorld");
    }
    void TearDown() override {
        t_.reset();
        store_.reset();
    }

    Engine& engine() { return t_->engine(); }
    ImageData Frames(int n) {
        ImageData image;
        for (int i = 0; i < n; ++i) {
            platform_->PumpEvents(engine());
            engine().Frame(TestEngine::kFrame);
            if (i == n - 1) image = platform_->ReadPixels();
            platform_->Present();
        }
        return image;
    }
    static void Send(Platform::SystemEvent event) { Platform::PostSystemEvent(event); }
    bool Paused() {
        GameObject* menu = engine().activeScene().FindIncludingInactive("PauseMenu");
        return menu && menu->activeInHierarchy() && engine().timeScale() == 0.0f;
    }
    uint64_t FramesDrawn() { return engine().system<Renderer>()->framesDrawn(); }

    static std::unique_ptr<Platform> platform_;
    TempFolder folder_;
    std::unique_ptr<PrefsStore> store_;
    std::unique_ptr<TestEngine> t_;
};
std::unique_ptr<Platform> LifeCycle::platform_;

size_t PixelsThatDiffer(const ImageData& a, const ImageData& b) {
    size_t n = 0;
    for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 8) {
                ++n;
                break;
            }
    return n;
}

// One boot of the open world for the whole cycle: it is the dear part of the test.
TEST_F(LifeCycle, TheBackgroundPausesSilencesSavesAndStopsDrawingAndANewContextDrawsTheSame) {
    Frames(20);
    ASSERT_FALSE(Paused());
    SaveManager::Instance()->state.level1Gold = 4321;  // a field no component rewrites
    SaveManager::Instance()->Save();
    AudioSystem& audio = *engine().system<AudioSystem>();

    Send(Platform::SystemEvent::kWillEnterBackground);
    Send(Platform::SystemEvent::kDidEnterBackground);
    Frames(1);
    EXPECT_TRUE(engine().inBackground());
    EXPECT_TRUE(Paused()) << "the pause panel shows, as the pause key shows it";
    EXPECT_TRUE(audio.suspended());
    const uint64_t drawn = FramesDrawn();
    Frames(3);
    EXPECT_EQ(FramesDrawn(), drawn) << "nothing is drawn in the background";
    // Durable: SQLite holds every change, the journals none (a killed process loses nothing,
    // and the store file alone has the record).
    for (const JournalFile& j : ListJournals(folder_.path()))
        EXPECT_TRUE(ParseJournal(ReadFileBytes(j.path)).changes.empty()) << j.path;
    PrefsOpenResult stored = ReadPrefsSnapshot(folder_.path());
    ASSERT_TRUE(stored.store);
    EXPECT_EQ(
        Helper::Deserialize(Helper::Decrypt(stored.store->GetString(prefkeys::kSave))).level1Gold,
        4321);

    Send(Platform::SystemEvent::kWillEnterForeground);
    Send(Platform::SystemEvent::kDidEnterForeground);
    const ImageData back = Frames(2);
    EXPECT_FALSE(engine().inBackground());
    EXPECT_EQ(FramesDrawn(), drawn + 2);
    EXPECT_FALSE(audio.suspended());
    EXPECT_TRUE(Paused()) << "coming back leaves the game paused";

    // Phones destroy the GL context in the background: the next one shows the same frame
    // (once the pause panel has eased in).
    const ImageData settled = Frames(15);
    ASSERT_TRUE(platform_->RecreateGlContext(engine()));
    const ImageData renewed = Frames(1);
    if (const char* dir = std::getenv("GH_SCREENSHOT_DIR")) {
        WritePng(std::string(dir) + "/life_cycle_back.png", back);
        WritePng(std::string(dir) + "/life_cycle_new_context.png", renewed);
    }
    ASSERT_EQ(renewed.rgba.size(), settled.rgba.size());
    EXPECT_GT(DistinctColours(back), 50u);
    EXPECT_LT(PixelsThatDiffer(settled, renewed), settled.rgba.size() / 4 / 200);
}

}  // namespace
}  // namespace gh
