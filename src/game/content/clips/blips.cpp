#include <algorithm>
#include <cmath>

#include "game/content/clips/clip_generators.h"
#include "game/content/clips/synth.h"

namespace gh::clips {

namespace {
// A bright pulse tone with a quick attack and an exponential tail, added into `out`.
void AddBlip(std::vector<float>& out, double startSeconds, double seconds, double hz, double duty,
             double decay, double gain) {
    const int start = Samples(startSeconds);
    const int count = Samples(seconds);
    const double dt = hz / kRate;
    double phase = 0.0;
    for (int i = 0; i < count && start + i < static_cast<int>(out.size()); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / decay);
        const double tone = 0.6 * Pulse(phase, dt, duty) + 0.4 * std::sin(kTwoPi * phase);
        out[static_cast<size_t>(start + i)] += static_cast<float>(gain * env * tone);
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;
    }
}
}  // namespace

// Two quick rising notes, a fourth apart: the second rings on.
std::vector<float> Coin() {
    std::vector<float> out(static_cast<size_t>(Samples(0.45)), 0.0f);
    AddBlip(out, 0.0, 0.075, NoteHz(83), 0.25, 0.2, 0.8);   // B5
    AddBlip(out, 0.07, 0.38, NoteHz(88), 0.25, 0.11, 1.0);  // E6
    FilterOnce(out, Biquad::LowPass(9000.0));
    RemoveDc(out);
    FadeEdges(out, 0.001, 0.03);
    Normalise(out);
    return out;
}

// A dashboard warning: two short, soft-edged beeps.
std::vector<float> LowFuel() {
    std::vector<float> out(static_cast<size_t>(Samples(0.42)), 0.0f);
    for (double start : {0.0, 0.2}) {
        const int s0 = Samples(start);
        const int count = Samples(0.13);
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // Flat top with 8 ms ramps: a beep, not a click and not a bell.
            const double env = std::min({1.0, t / 0.008, (0.13 - t) / 0.008});
            const double hz = NoteHz(81);  // A5
            const double tone = std::sin(kTwoPi * hz * t) + 0.25 * std::sin(kTwoPi * 2.0 * hz * t) +
                                0.1 * std::sin(kTwoPi * 3.0 * hz * t);
            out[static_cast<size_t>(s0 + i)] += static_cast<float>(env * tone);
        }
    }
    FadeEdges(out, 0.001, 0.01);
    Normalise(out);
    return out;
}

}  // namespace gh::clips
