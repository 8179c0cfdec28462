// What a tree that leaves its woods' shared mesh costs (knocked over, or faded out of the
// camera's way, and back): the fullest chunk of the real open world's woods built again
// without the piece and again with it. Beside it, the bare reference of the same run: a plain
// copy of that chunk's mesh arrays, the least any rebuild moves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "game/openworld/scenery_batch.h"
#include "open_world_tour.h"

namespace gh {
namespace {

struct Woods {
    OpenWorldTour tour{1};
    SceneryBatch* fullest = nullptr;
    Woods() {
        for (SceneryBatch* b : tour.engine->activeScene().FindObjectsOfType<SceneryBatch>())
            if (!fullest || b->size() > fullest->size()) fullest = b;
    }
    const Mesh& mesh() const { return *fullest->gameObject().GetComponent<MeshRenderer>()->mesh; }
};

Woods& TheWoods() {
    static Woods w;
    return w;
}

void BM_TreeOutAndBackIn(benchmark::State& state) {
    SceneryBatch& batch = *TheWoods().fullest;
    for (auto _ : state) {
        benchmark::DoNotOptimize(batch.TakeOut(0, glm::mat4(1.0f)));
        batch.PutBack(0);
    }
    state.counters["pieces"] = batch.size();
    state.counters["vertices"] = static_cast<double>(TheWoods().mesh().vertexCount());
    state.SetLabel("two rebuilds of the chunk's mesh");
}

void BM_BareCopyOfTheChunksMesh(benchmark::State& state) {
    const Mesh& m = TheWoods().mesh();
    for (auto _ : state) {
        auto copy = std::make_shared<Mesh>();
        copy->positions = m.positions;
        copy->normals = m.normals;
        copy->colors = m.colors;
        copy->indices = m.indices;
        benchmark::DoNotOptimize(copy);
    }
    state.SetLabel("one copy of its arrays");
}

BENCHMARK(BM_TreeOutAndBackIn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareCopyOfTheChunksMesh)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gh

BENCHMARK_MAIN();
