#include <algorithm>
#include <cmath>

#include "game/content/clips/clip_generators.h"
#include "game/content/clips/synth.h"

namespace gh::clips {

// A six-cylinder diesel at a steady speed: each firing is a short burst that rings the
// exhaust's resonances, the cylinders differ a little (the lumpy undertone), and a low
// breath of noise rides on the firing rhythm. Every period divides the loop's length
// exactly, and bursts that ring past the end land at the start, so the loop has no seam.
std::vector<float> EngineLoop() {
    constexpr double kLoopSeconds = 2.0;
    constexpr double kFiringHz = 60.0;  // firings a second at pitch 1
    constexpr int kCylinders = 6;
    const int n = Samples(kLoopSeconds);
    const int firings = static_cast<int>(kLoopSeconds * kFiringHz);
    std::vector<float> out(static_cast<size_t>(n), 0.0f);

    Rng rng(0x5eed0001u);
    double cylinderGain[kCylinders];
    double cylinderTone[kCylinders];
    for (int c = 0; c < kCylinders; ++c) {
        cylinderGain[c] = 0.8 + 0.4 * rng.uniform();
        cylinderTone[c] = 0.94 + 0.12 * rng.uniform();
    }
    struct Mode {
        double hz, decay, amp;
    };
    // The upper modes carry the note on small speakers that cannot play the fundamental;
    // the 1.9 kHz one is the diesel's injector knock.
    const Mode modes[] = {{95.0, 0.018, 1.0},
                          {240.0, 0.009, 0.8},
                          {520.0, 0.005, 0.45},
                          {1150.0, 0.002, 0.16},
                          {1900.0, 0.0009, 0.12}};
    const int burst = Samples(0.09);
    for (int k = 0; k < firings; ++k) {
        const int cyl = k % kCylinders;
        // A little timing scatter keeps it from sounding like a buzzer.
        const double start = (k + 0.04 * rng.noise()) * kRate / kFiringHz;
        const double gain = cylinderGain[cyl] * (0.9 + 0.2 * rng.uniform());
        for (int i = 0; i < burst; ++i) {
            const double t = static_cast<double>(i) / kRate;
            double v = 0.0;
            for (const Mode& m : modes)
                v += m.amp * std::exp(-t / m.decay) *
                     std::sin(kTwoPi * m.hz * cylinderTone[cyl] * t);
            const double attack = std::min(1.0, t / 0.0008);
            AddWrapped(out, static_cast<int64_t>(std::lround(start)) + i, gain * attack * v);
        }
    }

    // Crankshaft undertone at half the firing rate and the firing rate itself.
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[static_cast<size_t>(i)] +=
            static_cast<float>(0.15 * std::sin(kTwoPi * kFiringHz * 0.5 * t) +
                               0.12 * std::sin(kTwoPi * kFiringHz * t + 0.7));
    }

    // Intake and exhaust breath: low noise pulsing with the firings.
    std::vector<float> breath(static_cast<size_t>(n));
    for (float& s : breath) s = static_cast<float>(rng.noise());
    FilterLooped(breath, Biquad::LowPass(420.0, 0.9));
    FilterLooped(breath, Biquad::HighPass(60.0));
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double pulse = 0.55 + 0.45 * std::sin(kTwoPi * kFiringHz * t);
        out[static_cast<size_t>(i)] +=
            static_cast<float>(0.9 * pulse * breath[static_cast<size_t>(i)]);
    }

    // Round off the brightest edge and any rumble below hearing.
    FilterLooped(out, Biquad::LowPass(3600.0));
    FilterLooped(out, Biquad::HighPass(24.0));
    RemoveDc(out);
    Normalise(out, 1.0f);
    Saturate(out, 1.4);
    Normalise(out);
    return out;
}

}  // namespace gh::clips
