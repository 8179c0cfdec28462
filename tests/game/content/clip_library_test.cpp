#include "game/content/clip_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace gh {
namespace {

const std::set<std::string> kLoops = {ClipLibrary::kEngine, ClipLibrary::kSkid,
                                      ClipLibrary::kMusic};

int Peak(const std::vector<int16_t>& s) {
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

double RmsDb(const std::vector<int16_t>& s) {
    double sum = 0.0;
    for (int16_t v : s) sum += static_cast<double>(v) * v;
    return 20.0 * std::log10(std::sqrt(sum / static_cast<double>(s.size())) / 32768.0);
}

// Percentile of |a[i] - a[i-1]| (order 1) or |a[i+1] - 2a[i] + a[i-1]| (order 2) inside the clip.
int InnerStep(const std::vector<int16_t>& s, int order, double quantile) {
    std::vector<int> steps;
    for (size_t i = 1; i + 1 < s.size(); ++i)
        steps.push_back(order == 1 ? std::abs(s[i] - s[i - 1])
                                   : std::abs(s[i + 1] - 2 * s[i] + s[i - 1]));
    std::sort(steps.begin(), steps.end());
    return steps[static_cast<size_t>(quantile * static_cast<double>(steps.size() - 1))];
}

TEST(ClipLibrary, EveryClipIsAudibleNormalisedAndUnclipped) {
    Engine engine;
    for (const std::string& name : ClipLibrary::Names()) {
        SCOPED_TRACE(name);
        AudioClipPtr clip = ClipLibrary::Get(engine, name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->sampleRate(), ClipLibrary::kSampleRate);
        ASSERT_GT(clip->length(), 0.1f);
        const auto& s = clip->samples();
        // All clips share one peak a little under full scale, so none clips on the device.
        EXPECT_NEAR(Peak(s), 0.89 * 32767, 40);
        EXPECT_GT(RmsDb(s), -24.0);
        const long flat =
            std::count_if(s.begin(), s.end(), [](int16_t v) { return std::abs(v) >= 32000; });
        EXPECT_EQ(flat, 0);
        if (kLoops.count(name)) {
            // Played end to end, the seam must look like any other point of the wave: no
            // step larger than the clip's own, no kink sharper than its 99th percentile.
            const auto n = s.size();
            EXPECT_LE(std::abs(s[0] - s[n - 1]), InnerStep(s, 1, 1.0));
            EXPECT_LE(std::abs(s[0] - 2 * s[n - 1] + s[n - 2]), InnerStep(s, 2, 0.99));
            EXPECT_LE(std::abs(s[1] - 2 * s[0] + s[n - 1]), InnerStep(s, 2, 0.99));
        } else {
            // One-shots start and end in silence: no click on either edge.
            EXPECT_LT(std::abs(s.front()), 40);
            EXPECT_LT(std::abs(s.back()), 40);
        }
    }
    const float music = ClipLibrary::Get(engine, ClipLibrary::kMusic)->length();
    EXPECT_GE(music, 16.0f);
    EXPECT_LE(music, 30.0f);
}

TEST(ClipLibrary, GeneratesOnceAnEngineAndRejectsUnknownNames) {
    Engine engine;
    const AudioClipPtr coin = ClipLibrary::Get(engine, ClipLibrary::kCoin);
    EXPECT_EQ(coin, ClipLibrary::Get(engine, "coin"));
    {
        Engine next;  // a new engine makes its own, and the first keeps its clip
        EXPECT_NE(ClipLibrary::Get(next, "coin"), coin);
    }
    EXPECT_EQ(ClipLibrary::Get(engine, "coin"), coin);
    Log::ClearHistory();
    Log::SetEcho(false);
    EXPECT_EQ(ClipLibrary::Get(engine, "kazoo"), nullptr);
    EXPECT_EQ(Log::History().size(), 1u);
}

}  // namespace
}  // namespace gh
