#include <algorithm>
#include <cmath>

#include "game/content/clips/clip_generators.h"
#include "game/content/clips/synth.h"

namespace gh::clips {

// A heavy knock: a falling low tone for the body, a muffled noise burst for the crunch,
// and a brief click so it cuts through the engine.
std::vector<float> Impact() {
    const int n = Samples(0.6);
    std::vector<float> out(static_cast<size_t>(n), 0.0f);
    Rng rng(0x5eed0004u);
    Biquad crunch = Biquad::LowPass(320.0, 0.9);
    Biquad click = Biquad::BandPass(2200.0, 1.2);
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = 40.0 + 80.0 * std::exp(-t / 0.05);
        phase += hz / kRate;
        const double attack = std::min(1.0, t / 0.001);
        const double body = std::sin(kTwoPi * phase) * std::exp(-t / 0.12);
        const double noise = rng.noise();
        const double thump = crunch.process(noise) * std::exp(-t / 0.05) * 3.0;
        const double tick = click.process(noise) * std::exp(-t / 0.004) * 0.8;
        out[static_cast<size_t>(i)] = static_cast<float>(attack * (body + thump + tick));
    }
    RemoveDc(out);
    FadeEdges(out, 0.0005, 0.1);
    Normalise(out);
    return out;
}

}  // namespace gh::clips
