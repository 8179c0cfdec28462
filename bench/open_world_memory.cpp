// The game's memory over a long drive in the drawn open world at the high setting: the
// truck tours the deliveries for MINUTES minutes of game time (10 by default) and the
// resident and peak sizes are printed each minute. Needs a display (or xvfb-run):
//   xvfb-run -s "-screen 0 1280x720x24" build/bin/bench_open_world_memory [MINUTES] [TRUCK]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/platform/platform.h"
#include "game/state/save_state.h"
#include "open_world_tour.h"

namespace {

// VmRSS and VmHWM of this process, in MB.
void Memory(double& rss, double& peak) {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = 0;
    while (status >> key) {
        if (key == "VmRSS:" && status >> kb) rss = kb / 1024.0;
        if (key == "VmHWM:" && status >> kb) peak = kb / 1024.0;
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace gh;
    // The benchmark runner passes its own flags; a plain run of them drives one minute.
    const bool flags = argc > 1 && argv[1][0] == '-';
    const int minutes = flags ? 1 : argc > 1 ? std::atoi(argv[1]) : 10;
    const int truck = !flags && argc > 2 ? std::atoi(argv[2]) : 1;
    PlatformConfig config;
    config.vsync = false;
    Platform platform(config);
    if (!platform.ok()) {
        std::printf("bench_open_world_memory: skipped, no window (%s); run it under xvfb-run\n",
                    platform.error().c_str());
        return 0;
    }
    OpenWorldTour tour(truck, [&](Engine& engine) {
        platform.Attach(engine);
        engine.quality.level = 1;
        SaveState::settingsbutton = 1;
    });
    constexpr float kFrame = 1.0f / 60.0f;
    double rss = 0, peak = 0, atTwo = 0;
    Memory(rss, peak);
    std::printf("loaded: rss %.1f MB, peak %.1f MB\n", rss, peak);
    for (int m = 1; m <= minutes; ++m) {
        for (int f = 0; f < 60 * 60; ++f) {
            platform.PumpEvents(*tour.engine);
            tour.engine->Frame(kFrame);
            platform.Present();
            tour.KeepGoing();
        }
        Memory(rss, peak);
        if (m == 2) atTwo = rss;
        std::printf("minute %2d: rss %.1f MB, peak %.1f MB\n", m, rss, peak);
        std::fflush(stdout);
    }
    if (atTwo > 0)
        std::printf("growth from minute 2 to %d: %+.1f%%\n", minutes,
                    100.0 * (rss - atTwo) / atTwo);
    return 0;
}
