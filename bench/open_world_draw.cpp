// Drawn frames of the open world at one graphics setting, as the menu applies it (the far
// clip of the view and the renderer's level together), while a truck tours the deliveries:
//   xvfb-run -s "-screen 0 1280x720x24" build-bench/bin/bench_open_world_draw [low|high] [FRAMES]
// Prints the median and 99th percentile frame times, and a bare clear-and-present of the
// same window for comparison.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/frame_benchmark.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "game/state/save_state.h"
#include "open_world_tour.h"

int main(int argc, char** argv) {
    using namespace gh;
    const bool flags = argc > 1 && argv[1][0] == '-';  // the benchmark runner's own flags
    const int setting = !flags && argc > 1 && std::string(argv[1]) == "high" ? 1 : 0;
    const int frames = !flags && argc > 2 ? std::atoi(argv[2]) : (flags ? 120 : 600);
    PlatformConfig config;
    config.vsync = false;
    Platform platform(config);
    if (!platform.ok()) {
        std::printf("bench_open_world_draw: skipped, no window (%s); run it under xvfb-run\n",
                    platform.error().c_str());
        return 0;
    }
    OpenWorldTour tour(1, [&](Engine& engine) {
        platform.Attach(engine);
        engine.quality.level = setting;
        SaveState::settingsbutton = setting;
    });
    constexpr float kFrame = 1.0f / 60.0f;
    auto frame = [&] {
        platform.PumpEvents(*tour.engine);
        tour.engine->Frame(kFrame);
        platform.Present();
        tour.KeepGoing();
    };
    for (int i = 0; i < 600; ++i) frame();  // out of the yard and onto the road
    const FrameBenchmark b = RunFrameBenchmark(platform, frames, frame);
    const RenderStats& stats = tour.engine->system<Renderer>()->stats();
    std::printf(
        "open world, %s setting, %dx%d: median %.2f ms, p99 %.2f ms, cpu %.2f ms a frame over %d "
        "frames\n",
        setting ? "high" : "low", platform.drawableSize().x, platform.drawableSize().y,
        b.scene.medianMs, b.scene.p99Ms, b.scene.cpuMsPerFrame, b.scene.frames);
    std::printf("last frame: %d draw calls, %d triangles\n", stats.drawCalls, stats.triangles);
    std::printf("bare clear-and-present: median %.2f ms\n", b.bare.medianMs);
    return 0;
}
