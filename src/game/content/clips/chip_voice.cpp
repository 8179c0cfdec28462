/*
 * Renders one note into a buffer the caller has already sized, adding to what is there so that
 * notes mix. Each sample is the gain times an envelope times a waveform read at a running phase.
 * Vibrato changes how fast that phase moves, so the pitch bends without a jump in the wave.
 */
#include "game/content/clips/chip_voice.h"

#include <algorithm>
#include <cmath>

#include "game/content/clips/synth.h"

namespace gh::clips {

void AddChipNote(std::vector<float>& out, double startSample, double seconds, double midi,
                 const ChipNote& how, bool wrap) {
    const double hz = NoteHz(midi);
    const int count = Samples(seconds + how.release);
    const int64_t start = static_cast<int64_t>(std::lround(startSample));
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double env;
        if (t < how.attack)
            env = t / how.attack;
        else if (t < how.attack + how.decay)
            env = 1.0 - (1.0 - how.sustain) * (t - how.attack) / how.decay;
        else
            env = how.sustain;
        // The fade multiplies whatever level the envelope has reached, so a note shorter than its
        // attack and decay still dies away. With release 0.05, the factor is 0.5 at 0.025 s past
        // the end.
        if (t > seconds) env *= std::max(0.0, 1.0 - (t - seconds) / how.release);

        double f = hz;
        if (how.vibratoCents > 0.0 && t > how.vibratoDelay) {
            // Depth ramps in over 0.1 s: 14 cents with a 0.16 s delay reaches 7 cents at 0.21 s.
            const double depth = std::min(1.0, (t - how.vibratoDelay) / 0.1) * how.vibratoCents;
            f *= std::pow(2.0, depth * std::sin(kTwoPi * how.vibratoHz * t) / 1200.0);
        }
        const double dt = f / kRate;
        double v = 0.0;
        switch (how.wave) {
            case ChipWave::Pulse50:
                v = Pulse(phase, dt, 0.5);
                break;
            case ChipWave::Pulse25:
                v = Pulse(phase, dt, 0.25);
                break;
            case ChipWave::Pulse12:
                v = Pulse(phase, dt, 0.125);
                break;
            case ChipWave::Triangle:
                v = Triangle(phase);
                break;
        }
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;
        const double value = how.gain * env * v;
        const int64_t at = start + i;
        if (wrap)
            AddWrapped(out, at, value);
        else if (at >= 0 && at < static_cast<int64_t>(out.size()))
            out[static_cast<size_t>(at)] += static_cast<float>(value);
    }
}

}  // namespace gh::clips
