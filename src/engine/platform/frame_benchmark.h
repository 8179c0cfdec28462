#pragma once
#include <functional>
#include <vector>

namespace gh {

class Platform;

/// Median and 99th percentile of a run of frame times.
struct FrameTimes {
    int frames = 0;
    double medianMs = 0.0;
    double p99Ms = 0.0;
    /// Process CPU time per frame, all threads (a software rasteriser's real cost; steadier
    /// than wall time on a busy machine).
    double cpuMsPerFrame = 0.0;
};
/// Sorts a copy; nearest-rank percentiles.
FrameTimes SummarizeFrameTimes(std::vector<double> ms);

/// Frame times of the scene and of a bare clear-and-present of the same window.
struct FrameBenchmark {
    FrameTimes scene;
    FrameTimes bare;
};

/// Times `frames` calls of `frame` (one whole frame: pump, engine frame, present), then as many
/// bare clear-and-present frames. The GPU is drained after each so the times are honest.
/// Vsync is switched off for the run. `warmup` frames of each are run untimed first.
FrameBenchmark RunFrameBenchmark(Platform& platform, int frames,
                                 const std::function<void()>& frame, int warmup = 10);

}  // namespace gh
