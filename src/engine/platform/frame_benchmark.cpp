/*
 * Times a frame callback against a bare clear-and-present on the same platform and reduces each
 * run to a median, a 99th percentile and CPU time per frame. RunFrameBenchmark puts both through
 * one timing lambda, so warmup and draining are the same for each. Vsync stays off afterwards.
 */
#include "engine/platform/frame_benchmark.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/platform/platform.h"

namespace gh {

FrameTimes SummarizeFrameTimes(std::vector<double> ms) {
    FrameTimes out;
    out.frames = static_cast<int>(ms.size());
    if (ms.empty()) return out;
    std::sort(ms.begin(), ms.end());
    auto rank = [&](double q) {
        // Nearest rank counts from 1: 150 samples give ceil(148.5) = 149, which is index 148.
        size_t i = static_cast<size_t>(std::ceil(q * ms.size()));
        return ms[std::clamp<size_t>(i, 1, ms.size()) - 1];
    };
    out.medianMs = ms.size() % 2 ? ms[ms.size() / 2]
                                 : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) * 0.5;
    out.p99Ms = rank(0.99);
    return out;
}

namespace {
double ProcessCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}
}  // namespace

FrameBenchmark RunFrameBenchmark(Platform& platform, int frames,
                                 const std::function<void()>& frame, int warmup) {
    using Clock = std::chrono::steady_clock;
    platform.setVsync(false);
    auto timeRun = [&](const std::function<void()>& one) {
        for (int i = 0; i < warmup; ++i) {
            one();
            // Draining here keeps leftover warmup work on the GPU out of the first timed frame.
            platform.Finish();
        }
        std::vector<double> ms;
        ms.reserve(std::max(frames, 0));
        double cpu0 = ProcessCpuMs();
        for (int i = 0; i < frames; ++i) {
            auto t0 = Clock::now();
            one();
            platform.Finish();
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        double cpu = ProcessCpuMs() - cpu0;
        FrameTimes t = SummarizeFrameTimes(std::move(ms));
        // SummarizeFrameTimes knows only wall times, so CPU time is filled in here; zero frames
        // would divide by zero.
        if (frames > 0) t.cpuMsPerFrame = cpu / frames;
        return t;
    };
    FrameBenchmark out;
    out.scene = timeRun(frame);
    out.bare = timeRun([&] { platform.PresentBare(); });
    return out;
}

}  // namespace gh
