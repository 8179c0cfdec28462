// The store under the game's pattern: one Save a frame for 36,000 frames (ten minutes at
// 60 Hz), the record changing three times a second and another key once a second. Reports
// the time each frame spends in the store; goal p99.9 <= 1 ms.
// Frames are compressed in time so that a run takes seconds, not ten minutes: paced, a frame
// lasts 250 us (67x the game's write rate); unpaced, frames run back to back, a stress case.
// The frame pays for the journal record only; commits and checkpoints are on other threads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/prefs/sqlite_prefs_store.h"
#include "save_bench_support.h"

namespace gh {
namespace {

constexpr int kFrames = 36000;

// bg_checkpoint 1: checkpoints on their own thread (what the game uses); 0: SQLite's
// automatic checkpoints inside the writer thread's commits, for comparison. frame_us: the
// pacing.
void BM_StoreFramePattern(benchmark::State& state) {
    PrefsStoreOptions options;
    options.backgroundCheckpoint = state.range(0) != 0;
    const auto frameLength = std::chrono::microseconds(state.range(1));
    std::vector<double> frameUs(kFrames);
    uint64_t commits = 0, checkpoints = 0;
    uintmax_t largestLog = 0;
    for (auto _ : state) {
        BenchSaveStore bench(options);
        SaveManager& store = bench.store();
        const std::string log = bench.dir() + "/prefs.db-wal";
        for (int frame = 0; frame < kFrames; ++frame) {
            auto start = std::chrono::steady_clock::now();
            if (frame % 20 == 0) store.state.gold += 25;  // a coin
            store.Save();
            if (frame % 60 == 30) bench.prefs().SetInt("BuildingProgress", (frame / 60) % 37);
            frameUs[frame] =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count();
            // The rest of the frame: physics, drawing and the like.
            while (std::chrono::steady_clock::now() - start < frameLength) {
            }
            if (frame % 600 == 0) {
                std::error_code ec;
                largestLog = std::max(largestLog, std::filesystem::file_size(log, ec));
            }
        }
        auto* sqlite = dynamic_cast<SqlitePrefsStore*>(&bench.prefs());
        commits = sqlite->commits();
        checkpoints = sqlite->checkpoints();
    }
    std::vector<double> sorted = frameUs;
    std::sort(sorted.begin(), sorted.end());
    auto pct = [&](double p) { return sorted[static_cast<size_t>(p * (sorted.size() - 1))]; };
    state.counters["p50_us"] = pct(0.50);
    state.counters["p99_us"] = pct(0.99);
    state.counters["p999_us"] = pct(0.999);
    state.counters["max_us"] = sorted.back();
    state.counters["commits"] = static_cast<double>(commits);
    state.counters["bg_checkpoints"] = static_cast<double>(checkpoints);
    state.counters["log_max_kb"] = static_cast<double>(largestLog) / 1024.0;
}
BENCHMARK(BM_StoreFramePattern)
    ->Args({1, 250})
    ->Args({0, 250})
    ->Args({1, 0})
    ->Args({0, 0})
    ->ArgNames({"bg_checkpoint", "frame_us"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gh

BENCHMARK_MAIN();
