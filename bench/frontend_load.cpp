// Start-up and loading figures of the front end, in real windows (offscreen works):
//   - launch to the first drawn menu frame: from main() to the first frame of "Menu"
//     presented (store opened in a fresh data folder, window, GL context, services, scenes,
//     boot, the menu built and drawn), over several launches;
//   - background loads from the menu: the open world (build index 14) and career levels 1
//     and 12, from the player's tap to the first drawn frame of the new scene, with the
//     menu drawn all the while; the time until the worker has built the scene is shown too.
//   bench_frontend_load [--launches N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_systems.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs_store.h"
#include "game/frontend/game_boot.h"
#include "game/frontend/loading_screen_control.h"
#include "game/frontend/menu_scene.h"
#include "game/process_state.h"
#include "scenes/scene_list.h"

using namespace gh;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Game {
    std::string dir;
    PrefsOpenResult store;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Engine> engine;

    void Frame() {
        platform->PumpEvents(*engine);
        engine->Frame(1.0f / 60.0f);
        platform->Present();
    }
};

// Everything the game's own start does, up to the first menu frame on screen.
std::unique_ptr<Game> Launch(const std::string& dir) {
    auto g = std::make_unique<Game>();
    g->dir = dir;
    g->store = OpenPrefsStore(dir);
    PlatformConfig config;
    config.vsync = false;
    g->platform = std::make_unique<Platform>(config);
    if (!g->platform->ok()) {
        std::fprintf(stderr, "no window: %s\n", g->platform->error().c_str());
        std::exit(1);
    }
    g->engine = std::make_unique<Engine>();
    g->engine->dataDir = dir;
    g->engine->setPrefs(g->store.store.get());
    InstallGameSystems(*g->engine);
    g->platform->Attach(*g->engine);
    RegisterScenes(*g->engine);
    BootGame(*g->engine);
    g->Frame();
    g->platform->Finish();
    return g;
}

// A load started from the menu, with the menu drawn every frame until the new scene's
// first frame is on screen. `start` begins it; `load` is where the loader keeps it.
void TimeLoad(const char* what, const char* scene, Game& g, const std::function<void()>& start,
              const std::function<std::shared_ptr<AsyncLoad>()>& load) {
    if (!g.engine->hasScene(scene)) {
        std::printf("%-26s not built on this branch\n", what);
        return;
    }
    const Clock::time_point t0 = Clock::now();
    start();
    // Held here, taken while the menu is still the active scene: the loader that started it
    // goes with the menu when the scene switches.
    std::shared_ptr<AsyncLoad> async;
    double built = -1.0;
    int frames = 0;
    while (g.engine->activeScene().name() != scene) {
        if (!async) async = load();
        g.Frame();
        ++frames;
        if (built < 0 && async && async->built) built = Ms(t0, Clock::now());
    }
    const double switched = Ms(t0, Clock::now());
    g.Frame();  // the new scene's first frame
    g.platform->Finish();
    // A build that finished within the frame that switched is only known to be no later.
    char builtText[64];
    if (built >= 0)
        std::snprintf(builtText, sizeof builtText, "built in %.1f ms", built);
    else
        std::snprintf(builtText, sizeof builtText, "built within %.1f ms", switched);
    std::printf("%-26s %7.1f ms to its first frame (%s; %d menu frames drawn)\n", what,
                Ms(t0, Clock::now()), builtText, frames);
}

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    int launches = 5;
    for (int i = 1; i + 1 < argc; ++i)
        if (!std::strcmp(argv[i], "--launches")) launches = std::max(1, std::atoi(argv[i + 1]));
    Log::SetEcho(false);
    char pattern[] = "/tmp/gh_bench_XXXXXX";
    const std::string root = mkdtemp(pattern);

    std::vector<double> times;
    std::unique_ptr<Game> game;
    for (int i = 0; i < launches; ++i) {
        game.reset();
        ResetProcessState();
        const Clock::time_point t0 = i == 0 ? start : Clock::now();
        game = Launch(root + "/run" + std::to_string(i));
        times.push_back(Ms(t0, Clock::now()));
    }
    std::printf("launch to first menu frame: first %.1f ms (from main), then", times[0]);
    std::vector<double> rest(times.begin() + 1, times.end());
    std::sort(rest.begin(), rest.end());
    for (double t : rest) std::printf(" %.1f", t);
    std::printf(" ms\n");
    for (int i = 0; i < 30; ++i) game->Frame();  // the menu has settled

    MenuScene& menu = *MenuScene::Instance();
    TimeLoad(
        "open world (index 14)", "OpenWorld", *game,
        [&] {
            menu.SelectedTruck();
            menu.SelectOpenWorldLevel();
        },
        [&] { return menu.async; });
    for (int level : {1, 12}) {
        game->engine->LoadSceneNow("Menu");
        for (int i = 0; i < 30; ++i) game->Frame();
        LoadingScreenControl* loader = game->engine->FindObjectOfType<LoadingScreenControl>();
        const std::string name = "Level" + std::to_string(level);
        TimeLoad(("career " + name).c_str(), name.c_str(), *game,
                 [&] { loader->CallOperation("LoadScreenLevel" + std::to_string(level)); },
                 [&] { return loader->async; });
    }
    game.reset();
    std::filesystem::remove_all(root);
    return 0;
}
