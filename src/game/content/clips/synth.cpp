/*
 * Computes waveforms from a phase the caller advances, filters samples, and reshapes whole buffers
 * in place. The filter factories share one set of angle terms and return a filter with cleared
 * state, which process then advances, so samples must go in order. Saturate keeps a peak of 1 at
 * 1, so callers normalise to 1 before it and to the final peak after it.
 */
#include "game/content/clips/synth.h"

#include <algorithm>

namespace gh::clips {

// Nonzero only within one sample of the wrap: it climbs from 0 to 1 just before and from -1 to 0
// just after. Added to a jump from -1 to 1, both sides meet at 0.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Pulse(double phase, double dt, double duty) {
    double v = phase < duty ? 1.0 : -1.0;
    v += PolyBlep(phase, dt);
    // Shifts the phase so the falling edge sits at 0: with duty 0.25, phase 0.2 becomes 0.95, just
    // before the edge. The correction is subtracted because this jump goes down.
    double falling = phase - duty;
    if (falling < 0.0) falling += 1.0;
    v -= PolyBlep(falling, dt);
    // A pulse of duty d carries a mean of 2d - 1; take it out so voices mix around zero.
    return v - (2.0 * duty - 1.0);
}

double Triangle(double phase) {
    const double tri = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    // A touch of sine rounding softens the corners' buzz at high notes.
    return 0.85 * tri + 0.15 * std::sin(kTwoPi * (phase - 0.25));
}

namespace {
struct Coeffs {
    double w, cs, alpha;
};
Coeffs Prep(double hz, double q) {
    // The clamp keeps the angle below half the sample rate, so its sine, and with a positive q
    // alpha too, stays above zero and the filter stays stable.
    const double w = kTwoPi * std::clamp(hz, 10.0, kRate * 0.45) / kRate;
    return {w, std::cos(w), std::sin(w) / (2.0 * q)};
}
}  // namespace

Biquad Biquad::LowPass(double hz, double q) {
    const Coeffs c = Prep(hz, q);
    const double a0 = 1.0 + c.alpha;
    Biquad f;
    f.b0_ = (1.0 - c.cs) / 2.0 / a0;
    f.b1_ = (1.0 - c.cs) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2.0 * c.cs / a0;
    f.a2_ = (1.0 - c.alpha) / a0;
    return f;
}

Biquad Biquad::HighPass(double hz, double q) {
    const Coeffs c = Prep(hz, q);
    const double a0 = 1.0 + c.alpha;
    Biquad f;
    f.b0_ = (1.0 + c.cs) / 2.0 / a0;
    f.b1_ = -(1.0 + c.cs) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2.0 * c.cs / a0;
    f.a2_ = (1.0 - c.alpha) / a0;
    return f;
}

// Gain at the centre is 1 whatever q is; a higher q only narrows the band.
Biquad Biquad::BandPass(double hz, double q) {
    const Coeffs c = Prep(hz, q);
    const double a0 = 1.0 + c.alpha;
    Biquad f;
    f.b0_ = c.alpha / a0;
    f.b1_ = 0.0;
    f.b2_ = -c.alpha / a0;
    f.a1_ = -2.0 * c.cs / a0;
    f.a2_ = (1.0 - c.alpha) / a0;
    return f;
}

double Biquad::process(double x) {
    // Transposed direct form II: well behaved with the low cut-offs used here.
    const double y = b0_ * x + z1_;
    // Needs the old z2_, so it must run before the next line overwrites it.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

void FilterLooped(std::vector<float>& buffer, Biquad filter) {
    // Output is dropped here, so the second pass reads the same input with the state already
    // ringing.
    for (float s : buffer) filter.process(s);
    for (float& s : buffer) s = static_cast<float>(filter.process(s));
}

void FilterOnce(std::vector<float>& buffer, Biquad filter) {
    for (float& s : buffer) s = static_cast<float>(filter.process(s));
}

void AddStrike(std::vector<float>& buffer, double startSeconds, double seconds, double hz,
               double gain, const std::vector<Partial>& partials, bool wrap) {
    const int64_t start = Samples(startSeconds);
    const int count = Samples(seconds);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // 1.5 ms attack: a struck tone still must not start with a step.
        double v = 0.0;
        // decaySeconds is the time to fall to 1/e, not the length; the strike is cut off at
        // `seconds`.
        for (const Partial& p : partials)
            v += p.amplitude * std::exp(-t / p.decaySeconds) * std::sin(kTwoPi * hz * p.ratio * t);
        v *= gain * std::min(1.0, t / 0.0015);
        const int64_t at = start + i;
        if (wrap)
            AddWrapped(buffer, at, v);
        else if (at >= 0 && at < static_cast<int64_t>(buffer.size()))
            buffer[static_cast<size_t>(at)] += static_cast<float>(v);
    }
}

void RemoveDc(std::vector<float>& buffer) {
    if (buffer.empty()) return;
    double sum = 0.0;
    for (float s : buffer) sum += s;
    const float mean = static_cast<float>(sum / static_cast<double>(buffer.size()));
    for (float& s : buffer) s -= mean;
}

void Normalise(std::vector<float>& buffer, float peak) {
    float top = 0.0f;
    for (float s : buffer) top = std::max(top, std::abs(s));
    // A silent or empty buffer stays as it is, which avoids dividing by zero.
    if (top <= 0.0f) return;
    const float k = peak / top;
    for (float& s : buffer) s *= k;
}

void FadeEdges(std::vector<float>& buffer, double inSeconds, double outSeconds) {
    const int n = static_cast<int>(buffer.size());
    const int in = std::min(n, Samples(inSeconds));
    const int out = std::min(n, Samples(outSeconds));
    // The first sample gets gain 0 and the halfway one 0.5. A zero-length fade skips the loop, so
    // nothing divides by zero.
    for (int i = 0; i < in; ++i)
        buffer[static_cast<size_t>(i)] *=
            static_cast<float>(0.5 - 0.5 * std::cos(3.141592653589793 * i / in));
    for (int i = 0; i < out; ++i)
        buffer[static_cast<size_t>(n - 1 - i)] *=
            static_cast<float>(0.5 - 0.5 * std::cos(3.141592653589793 * i / out));
}

void Saturate(std::vector<float>& buffer, double drive) {
    // Maps 1 back to 1, so drive must not be 0. At drive 1.4 an input of 0.5 comes out near 0.68.
    const double norm = 1.0 / std::tanh(drive);
    for (float& s : buffer) s = static_cast<float>(std::tanh(drive * s) * norm);
}

}  // namespace gh::clips
