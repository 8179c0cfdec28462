// One frame of the open world without drawing: every component, the UI and audio systems,
// the physics steps due, and the save of the record the total display asks for each frame.
#include <benchmark/benchmark.h>

#include "open_world_tour.h"

namespace gh {
namespace {

// At 60 frames a second five frames in six hold one 0.02 s physics step; the label gives the
// mean. The truck tours the deliveries, so trucks, cargo, coins and volumes all work.
void BM_OpenWorldFrame(benchmark::State& state) {
    const float dt = 1.0f / static_cast<float>(state.range(0));
    OpenWorldTour tour(static_cast<int>(state.range(1)));
    for (int i = 0; i < 300; ++i) tour.engine->Frame(dt);  // out of the yard, up to speed
    for (auto _ : state) {
        tour.engine->Frame(dt);
        tour.KeepGoing();
    }
    state.SetLabel("frame at " + std::to_string(state.range(0)) + " fps, truck " +
                   std::to_string(state.range(1)));
}

BENCHMARK(BM_OpenWorldFrame)
    ->Args({60, 1})
    ->Args({60, 7})
    ->Args({50, 1})  // a physics step every frame
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3.0);

}  // namespace
}  // namespace gh

BENCHMARK_MAIN();
