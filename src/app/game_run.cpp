#include "app/game_run.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/game_systems.h"
#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/quoted.h"
#include "engine/platform/frame_benchmark.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs_store.h"
#include "game/frontend/game_boot.h"
#include "scenes/scene_list.h"

namespace gh {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

// The scene to start in, empty when there is no such scene. Asked of an engine of its own:
// a bad flag is told before the data folder is touched or a window opens.
std::string StartScene(const Options& o) {
    Engine engine;
    RegisterScenes(engine);
    std::string name = o.scene;
    if (name.empty()) name = engine.hasScene("Menu") ? "Menu" : "Sandbox";
    return engine.hasScene(name) ? name : "";
}

}  // namespace

int RunGame(const Options& o) {
    const std::string first = StartScene(o);
    if (first.empty()) {
        std::fprintf(stderr, "gravelhaul: unknown scene %s\n", Quoted(o.scene).c_str());
        return 2;
    }
    std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    PrefsOpenResult opened = OpenPrefsStore(dataDir);
    if (opened.locked) {
        std::fprintf(stderr,
                     "gravelhaul: another Gravelhaul is already running with the data folder "
                     "%s; close it first.\n",
                     Quoted(dataDir).c_str());
        return 1;
    }
    if (!ec) Log::SetFile((std::filesystem::path(dataDir) / "log.txt").string());
    for (auto& m : opened.messages) Log::Write(m);

    PlatformConfig config;
    config.headless = o.headless;
    config.width = o.width;
    config.height = o.height;
    Platform platform(config);
    if (!platform.ok()) {
        std::fprintf(stderr, "gravelhaul: cannot open a window: %s (try --headless)\n",
                     platform.error().c_str());
        return 1;
    }

    Engine engine;
    engine.dataDir = dataDir;
    engine.setPrefs(opened.store.get());
    InstallGameSystems(engine);
    platform.Attach(engine);
    RegisterScenes(engine);

    BootGame(engine, first, o.quality);

    // The screenshot is read before Present: after the swap the back buffer is undefined.
    bool screenshotFailed = false;
    auto frame = [&](float dt, bool last = false) {
        platform.PumpEvents(engine);
        engine.Frame(dt);
        if (last && !o.screenshot.empty())
            screenshotFailed = !platform.SaveScreenshotPng(o.screenshot);
        platform.Present();
    };

    if (o.benchmarkFrames > 0) {
        FrameBenchmark b =
            RunFrameBenchmark(platform, o.benchmarkFrames, [&] { frame(kHeadlessFrame); });
        std::printf("scene %s: median %.2f ms, p99 %.2f ms over %d frames\n", first.c_str(),
                    b.scene.medianMs, b.scene.p99Ms, b.scene.frames);
        std::printf("bare clear-and-present: median %.2f ms, p99 %.2f ms\n", b.bare.medianMs,
                    b.bare.p99Ms);
        return 0;
    }

    int framesLeft = o.frames;
    double gameSecondsLeft = o.seconds;
    auto previous = std::chrono::steady_clock::now();
    while (!platform.quitRequested() && !engine.quitRequested()) {
        float dt = kHeadlessFrame;
        if (!platform.headless() && o.frames < 0) {
            auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<float>(now - previous).count();
            previous = now;
        }
        bool last = (framesLeft == 1) || (gameSecondsLeft >= 0 && gameSecondsLeft - dt <= 0);
        frame(dt, last);
        if (last) break;
        if (framesLeft > 0) --framesLeft;
        if (gameSecondsLeft >= 0) gameSecondsLeft -= dt;
    }
    if (screenshotFailed) return 1;
    opened.store->Flush();
    return 0;
}

}  // namespace gh
