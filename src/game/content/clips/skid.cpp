#include <algorithm>
#include <cmath>

#include "game/content/clips/clip_generators.h"
#include "game/content/clips/synth.h"

namespace gh::clips {

// Rubber scrubbing over the road: band-limited noise with a squealing tone that wavers.
// The wavers run a whole number of times per loop and the noise is filtered around the
// loop, so it repeats without a seam while the skid lasts.
std::vector<float> Skid() {
    constexpr double kLoopSeconds = 1.5;
    const int n = Samples(kLoopSeconds);
    std::vector<float> out(static_cast<size_t>(n));
    Rng rng(0x5eed0002u);

    std::vector<float> scrub(static_cast<size_t>(n));
    for (float& s : scrub) s = static_cast<float>(rng.noise());
    FilterLooped(scrub, Biquad::BandPass(1500.0, 0.8));
    FilterLooped(scrub, Biquad::LowPass(4200.0));

    std::vector<float> hiss(static_cast<size_t>(n));
    for (float& s : hiss) s = static_cast<float>(rng.noise());
    FilterLooped(hiss, Biquad::BandPass(900.0, 6.0));

    // Squeal: base 820 Hz (1230 cycles a loop), wavering ±35 Hz three times a loop and
    // ±12 Hz seven times; the waver phases integrate to whole cycles over the loop.
    constexpr double kBase = 820.0;
    const double w1 = 3.0 / kLoopSeconds, w2 = 7.0 / kLoopSeconds;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double phase = kBase * t - 35.0 / (kTwoPi * w1) * std::cos(kTwoPi * w1 * t) -
                             12.0 / (kTwoPi * w2) * std::cos(kTwoPi * w2 * t);
        const double squeal = std::sin(kTwoPi * phase) + 0.35 * std::sin(kTwoPi * 2.0 * phase) +
                              0.12 * std::sin(kTwoPi * 3.0 * phase);
        const double swell = 0.75 + 0.25 * std::sin(kTwoPi * (5.0 / kLoopSeconds) * t);
        const size_t s = static_cast<size_t>(i);
        out[s] = static_cast<float>(0.55 * scrub[s] + 1.4 * hiss[s] + 0.22 * swell * squeal);
    }
    RemoveDc(out);
    Normalise(out, 1.0f);
    Saturate(out, 1.2);
    Normalise(out);
    return out;
}

}  // namespace gh::clips
