#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "game/content/clips/chip_voice.h"
#include "game/content/clips/clip_generators.h"
#include "game/content/clips/synth.h"

namespace gh::clips {

namespace {

constexpr double kBpm = 150.0;
constexpr int kBars = 16;
// 150 beats a minute puts a sixteenth at exactly 4410 samples, so every note starts on a
// whole sample and the loop is exactly kBars bars long.
constexpr double kSixteenth = kRate * 60.0 / kBpm / 4.0;
constexpr double kSixteenthSeconds = 60.0 / kBpm / 4.0;

struct Chord {
    int root;  // MIDI note of the root, bass octave
    bool minor;
};
constexpr Chord C{48, false}, G{43, false}, Am{45, true}, F{41, false};
// Verse (bars 0-7), then a turn to the relative minor (bars 8-15) that leads back home.
constexpr std::array<Chord, kBars> kChords = {C, G, Am, F, C, G, F, G, Am, F, C, G, Am, F, G, G};

constexpr int kScale[] = {0, 2, 4, 5, 7, 9, 11};  // C major
bool InScale(int midi) {
    const int pc = ((midi % 12) + 12) % 12;
    return std::find(std::begin(kScale), std::end(kScale), pc) != std::end(kScale);
}
bool InChord(int midi, const Chord& c) {
    const int rel = (((midi - c.root) % 12) + 12) % 12;
    return rel == 0 || rel == 7 || rel == (c.minor ? 3 : 4);
}
// The scale note `steps` scale degrees from `midi` (which is in the scale).
int ScaleStep(int midi, int steps) {
    int m = midi;
    const int dir = steps > 0 ? 1 : -1;
    for (int s = 0; s != steps; s += dir) {
        do m += dir;
        while (!InScale(m));
    }
    return m;
}
// The chord tone nearest `near`, kept inside the melody's range.
int NearestChordTone(int near, const Chord& c, int low, int high) {
    int best = near, bestDist = 99;
    for (int m = low; m <= high; ++m)
        if (InChord(m, c) && std::abs(m - near) < bestDist) {
            best = m;
            bestDist = std::abs(m - near);
        }
    return best;
}

struct Note {
    int start;   // sixteenths from the loop's start
    int length;  // sixteenths
    int midi;
};
struct Hit {
    int start, length;
};
using Rhythm = std::vector<Hit>;
const Rhythm kRhythms[] = {
    {{0, 4}, {4, 2}, {6, 2}, {8, 4}, {12, 4}},
    {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 6}, {14, 2}},
    {{0, 3}, {3, 3}, {6, 2}, {8, 2}, {10, 2}, {12, 4}},
    {{0, 6}, {6, 2}, {8, 8}},
    {{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 2}, {14, 2}},
};
const Rhythm kCadence = {{0, 4}, {4, 4}, {8, 8}};

// One bar of melody: chord tones on the beats, scale steps between them.
std::vector<Note> MakeBar(int bar, const Rhythm& rhythm, int& last, Rng& rng) {
    constexpr int kLow = 67, kHigh = 84;  // G4..C6
    std::vector<Note> notes;
    for (const Hit& h : rhythm) {
        int m;
        if (h.start % 4 == 0) {
            m = NearestChordTone(last + rng.below(5) - 2, kChords[static_cast<size_t>(bar)], kLow,
                                 kHigh);
        } else {
            const int steps[] = {-2, -1, 1, 1, 2};
            m = ScaleStep(last, steps[rng.below(5)]);
            if (m < kLow || m > kHigh) m = ScaleStep(last, m < kLow ? 1 : -1);
        }
        notes.push_back({bar * 16 + h.start, h.length, m});
        last = m;
    }
    return notes;
}

std::vector<Note> Melody() {
    Rng rng(0x5eed00a1u);
    std::vector<Note> melody;
    int last = 72;
    auto add = [&](const std::vector<Note>& ns) {
        melody.insert(melody.end(), ns.begin(), ns.end());
    };
    auto copyBar = [&](int from, int to) {
        for (const Note& n : std::vector<Note>(melody))
            if (n.start / 16 == from)
                melody.push_back({n.start + (to - from) * 16, n.length, n.midi});
    };
    // Each half: a two-bar idea, an answer, the idea again, and a cadence.
    for (int half = 0; half < 2; ++half) {
        const int b = half * 8;
        for (int i = 0; i < 4; ++i) add(MakeBar(b + i, kRhythms[rng.below(5)], last, rng));
        copyBar(b, b + 4);
        copyBar(b + 1, b + 5);
        last = melody.back().midi;
        add(MakeBar(b + 6, kRhythms[rng.below(5)], last, rng));
        add(MakeBar(b + 7, kCadence, last, rng));
    }
    // Land the first half on the fifth (G5) and the loop's end on D5, which leads to C.
    for (Note& n : melody) {
        if (n.start == 7 * 16 + 8) n.midi = 79;
        if (n.start == 15 * 16 + 8) n.midi = 74;
    }
    return melody;
}

enum class Drum { Kick, Snare, Hat };

void AddDrum(std::vector<float>& out, double startSample, Drum drum, Rng& rng) {
    const int64_t start = static_cast<int64_t>(std::lround(startSample));
    const double seconds = drum == Drum::Kick ? 0.3 : drum == Drum::Snare ? 0.2 : 0.05;
    Biquad snareBand = Biquad::BandPass(1800.0, 0.7);
    Biquad hatHigh = Biquad::HighPass(7000.0);
    double phase = 0.0;
    for (int i = 0; i < Samples(seconds); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, t / 0.0007);
        double v = 0.0;
        switch (drum) {
            case Drum::Kick:
                phase += (48.0 + 110.0 * std::exp(-t / 0.03)) / kRate;
                v = 0.55 * std::sin(kTwoPi * phase) * std::exp(-t / 0.11);
                break;
            case Drum::Snare:
                v = 0.5 * snareBand.process(rng.noise()) * std::exp(-t / 0.07) +
                    0.12 * std::sin(kTwoPi * 190.0 * t) * std::exp(-t / 0.04);
                break;
            case Drum::Hat:
                v = 0.16 * hatHigh.process(rng.noise()) * std::exp(-t / 0.015);
                break;
        }
        AddWrapped(out, start + i, attack * v);
    }
}

}  // namespace

// A cheerful chip-band loop: lead with vibrato, a quiet arpeggio, a bouncing triangle bass
// and a small drum kit. Notes that ring past the end are folded onto the start.
std::vector<float> Music() {
    const int n = static_cast<int>(std::lround(kBars * 16 * kSixteenth));
    std::vector<float> out(static_cast<size_t>(n), 0.0f);

    const ChipNote lead{.wave = ChipWave::Pulse25,
                        .gain = 0.24,
                        .decay = 0.1,
                        .sustain = 0.65,
                        .release = 0.05,
                        .vibratoHz = 5.5,
                        .vibratoCents = 14.0,
                        .vibratoDelay = 0.16};
    for (const Note& note : Melody())
        AddChipNote(out, note.start * kSixteenth, note.length * kSixteenthSeconds * 0.92, note.midi,
                    lead, true);

    const ChipNote bass{
        .wave = ChipWave::Triangle, .gain = 0.42, .decay = 0.05, .sustain = 0.8, .release = 0.02};
    const ChipNote arp{.wave = ChipWave::Pulse12,
                       .gain = 0.07,
                       .attack = 0.002,
                       .decay = 0.06,
                       .sustain = 0.25,
                       .release = 0.02};
    const int bassSteps[] = {0, 12, 7, 12, 0, 12, 7, 12};
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = kChords[static_cast<size_t>(bar)];
        const double barStart = bar * 16 * kSixteenth;
        for (int e = 0; e < 8; ++e)
            AddChipNote(out, barStart + e * 2 * kSixteenth, 2 * kSixteenthSeconds * 0.8,
                        c.root + bassSteps[e], bass, true);
        const int arpSteps[] = {0, c.minor ? 3 : 4, 7, 12};
        for (int s = 0; s < 16; ++s)
            AddChipNote(out, barStart + s * kSixteenth, kSixteenthSeconds * 0.7,
                        c.root + 24 + arpSteps[s % 4], arp, true);
    }

    Rng rng(0x5eed00d5u);
    for (int bar = 0; bar < kBars; ++bar) {
        const double barStart = bar * 16 * kSixteenth;
        for (int s = 0; s < 16; ++s) {
            const double at = barStart + s * kSixteenth;
            // A pushed kick on the "and" of three every other bar keeps it from plodding.
            if (s == 0 || s == 8 || (s == 10 && bar % 2 == 1)) AddDrum(out, at, Drum::Kick, rng);
            if (s == 4 || s == 12) AddDrum(out, at, Drum::Snare, rng);
            if (s % 2 == 0) AddDrum(out, at, Drum::Hat, rng);
        }
    }

    FilterLooped(out, Biquad::LowPass(10000.0));
    FilterLooped(out, Biquad::HighPass(35.0));
    RemoveDc(out);
    Normalise(out, 1.0f);
    Saturate(out, 1.1);
    Normalise(out);
    return out;
}

}  // namespace gh::clips
