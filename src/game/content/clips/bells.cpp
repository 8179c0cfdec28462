#include <algorithm>
#include <cmath>

#include "game/content/clips/clip_generators.h"
#include "game/content/clips/synth.h"

namespace gh::clips {

namespace {
// Partials of a small struck bell: slightly inharmonic, the high ones die first.
const std::vector<Partial> kBell = {
    {1.0, 1.0, 0.65}, {2.01, 0.5, 0.4}, {2.76, 0.35, 0.25}, {4.07, 0.2, 0.14}, {5.43, 0.12, 0.08}};

// A short burst of band-passed noise: a latch or a drawer hitting its stop.
void AddClank(std::vector<float>& out, Rng& rng, double startSeconds, double hz, double gain) {
    Biquad band = Biquad::BandPass(hz, 2.5);
    const int start = Samples(startSeconds);
    const int count = Samples(0.03);
    for (int i = 0; i < count && start + i < static_cast<int>(out.size()); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, t / 0.0005) * std::exp(-t / 0.006);
        out[static_cast<size_t>(start + i)] +=
            static_cast<float>(gain * band.process(rng.noise() * env));
    }
}
}  // namespace

// The till: the drawer's clatter, then a bright bell.
std::vector<float> Cash() {
    std::vector<float> out(static_cast<size_t>(Samples(1.1)), 0.0f);
    Rng rng(0x5eed0003u);
    AddClank(out, rng, 0.0, 2400.0, 3.0);
    AddClank(out, rng, 0.045, 1800.0, 2.2);
    AddStrike(out, 0.085, 1.0, 2093.0, 0.8, kBell);         // C7
    AddStrike(out, 0.085, 1.0, 2093.0 * 1.5, 0.25, kBell);  // a fifth above, for sparkle
    RemoveDc(out);
    FadeEdges(out, 0.0005, 0.08);
    Normalise(out);
    return out;
}

// A gas pump's bell: one clear ding.
std::vector<float> PumpBell() {
    std::vector<float> out(static_cast<size_t>(Samples(1.4)), 0.0f);
    const std::vector<Partial> ding = {
        {1.0, 1.0, 0.9}, {2.0, 0.35, 0.5}, {3.01, 0.18, 0.3}, {4.2, 0.1, 0.15}};
    AddStrike(out, 0.0, 1.4, 1318.5, 1.0, ding);  // E6
    RemoveDc(out);
    FadeEdges(out, 0.0005, 0.12);
    Normalise(out);
    return out;
}

}  // namespace gh::clips
