#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

// Small building blocks for the clip generators: oscillators without audible aliasing,
// filters, envelopes and a repeatable noise source. Everything is deterministic.
namespace gh::clips {

constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586;
/// Peak every generated clip is normalised to: about -1 dB of full scale.
inline constexpr float kPeak = 0.89f;

/// Samples in `seconds`, rounded.
inline int Samples(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}
/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
inline double NoteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

/// A repeatable white-noise and random-number source (xorshift).
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed ? seed : 1u) {}
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    /// Uniform in [0, 1).
    double uniform() { return (next() >> 8) * (1.0 / 16777216.0); }
    /// Uniform in [-1, 1).
    double noise() { return uniform() * 2.0 - 1.0; }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

private:
    uint32_t state_;
};

/// Correction that takes the click out of a hard oscillator edge (polynomial BLEP).
double PolyBlep(double phase, double dt);
/// Pulse wave in -1..1 with `duty` high time; phase in [0, 1), dt = f / rate.
double Pulse(double phase, double dt, double duty);
/// Triangle in -1..1, slightly soft at the corners.
double Triangle(double phase);

/// A second-order filter (the usual cookbook forms).
class Biquad {
public:
    static Biquad LowPass(double hz, double q = 0.707);
    static Biquad HighPass(double hz, double q = 0.707);
    static Biquad BandPass(double hz, double q);
    double process(double x);
    void reset() { z1_ = z2_ = 0.0; }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

/// Runs `filter` over `buffer` as if it repeated forever: one pass warms the state up from
/// the buffer's end, the second writes, so the last sample flows into the first.
void FilterLooped(std::vector<float>& buffer, Biquad filter);
/// Runs `filter` once from silence.
void FilterOnce(std::vector<float>& buffer, Biquad filter);

/// Adds `value` at `index`, wrapping past the end (for loops whose notes ring over the seam).
inline void AddWrapped(std::vector<float>& buffer, int64_t index, double value) {
    const int64_t n = static_cast<int64_t>(buffer.size());
    buffer[static_cast<size_t>(((index % n) + n) % n)] += static_cast<float>(value);
}

/// A decaying bell or struck tone: partial ratios, relative amplitudes and decay times.
struct Partial {
    double ratio;
    double amplitude;
    double decaySeconds;
};
/// Adds a struck tone of base `hz` at `startSeconds`, `seconds` long (wraps when `wrap`).
void AddStrike(std::vector<float>& buffer, double startSeconds, double seconds, double hz,
               double gain, const std::vector<Partial>& partials, bool wrap = false);

/// Removes the mean (a loop must not carry an offset over its seam).
void RemoveDc(std::vector<float>& buffer);
/// Scales so that the largest magnitude is exactly `peak`.
void Normalise(std::vector<float>& buffer, float peak = kPeak);
/// Short raised-cosine fades so a one-shot starts and ends at silence.
void FadeEdges(std::vector<float>& buffer, double inSeconds, double outSeconds);
/// A gentle saturator (tanh) that rounds peaks instead of clipping them.
void Saturate(std::vector<float>& buffer, double drive);

}  // namespace gh::clips
