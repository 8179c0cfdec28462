#include "app/game_host.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/game_systems.h"
#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/quoted.h"
#include "engine/platform/platform.h"
#include "game/frontend/game_boot.h"
#include "scenes/scene_list.h"

namespace gh {

GameHost::GameHost() = default;

GameHost::~GameHost() {
    // Scenes first (their components reach the systems), then the window, then the store.
    engine_.reset();
    platform_.reset();
}

std::string GameHost::DefaultScene(const Engine& engine) {
    return engine.hasScene("Menu") ? "Menu" : "Sandbox";
}

int GameHost::Open(const Options& o, const std::string& firstScene) {
    // A bad scene name is told before the data folder is touched or a window opens, so it
    // is named even when another game holds the folder. Asked of an engine of its own.
    {
        Engine probe;
        RegisterScenes(probe);
        const std::string first = firstScene.empty() ? DefaultScene(probe) : firstScene;
        if (!probe.hasScene(first)) {
            std::fprintf(stderr, "gravelhaul: unknown scene %s\n", Quoted(first).c_str());
            return 2;
        }
    }
    std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // Open before the store: damage the store finds is logged the moment it is found.
    if (!ec) Log::SetFile((std::filesystem::path(dataDir) / "log.txt").string());
    opened_ = OpenPrefsStore(dataDir);
    if (opened_.locked) {
        Log::SetFile("");  // the other game's log
        std::fprintf(stderr,
                     "gravelhaul: another Gravelhaul is already running with the data folder "
                     "%s; close it first.\n",
                     Quoted(dataDir).c_str());
        return 1;
    }
    for (auto& m : opened_.messages) Log::Write(m);

    PlatformConfig config;
    config.headless = o.headless;
    config.width = o.width;
    config.height = o.height;
    platform_ = std::make_unique<Platform>(config);
    if (!platform_->ok()) {
        std::fprintf(stderr, "gravelhaul: cannot open a window: %s (try --headless)\n",
                     platform_->error().c_str());
        return 1;
    }

    engine_ = std::make_unique<Engine>();
    engine_->dataDir = dataDir;
    engine_->setPrefs(opened_.store.get());
    // The audio system picks its output when installed: a window's run gets the device.
    engine_->headless = platform_->headless();
    InstallGameSystems(*engine_);
    platform_->Attach(*engine_);
    RegisterScenes(*engine_);

    const std::string first = firstScene.empty() ? DefaultScene(*engine_) : firstScene;
    BootGame(*engine_, first, o.quality);
    return 0;
}

// The screenshot is read before Present: after the swap the back buffer is undefined.
bool GameHost::Frame(float seconds, const std::string& screenshot) {
    platform_->PumpEvents(*engine_);
    engine_->Frame(seconds);
    const bool ok = screenshot.empty() || platform_->SaveScreenshotPng(screenshot);
    platform_->Present();
    return ok;
}

}  // namespace gh
