#include "game/content/clips/chip_voice.h"
#include "game/content/clips/clip_generators.h"
#include "game/content/clips/synth.h"

namespace gh::clips {

// A short "well done": a quick rising arpeggio into a held major chord with vibrato.
std::vector<float> MissionComplete() {
    std::vector<float> out(static_cast<size_t>(Samples(1.7)), 0.0f);
    ChipNote lead{
        .wave = ChipWave::Pulse50, .gain = 0.32, .decay = 0.06, .sustain = 0.7, .release = 0.06};
    ChipNote held = lead;
    held.release = 0.25;
    held.vibratoHz = 6.0;
    held.vibratoCents = 18.0;
    ChipNote harmony{
        .wave = ChipWave::Pulse25, .gain = 0.18, .decay = 0.1, .sustain = 0.6, .release = 0.25};
    ChipNote bass{
        .wave = ChipWave::Triangle, .gain = 0.45, .decay = 0.2, .sustain = 0.7, .release = 0.2};

    const double step = 0.1;                 // seconds per arpeggio note
    const double rise[] = {67, 72, 76, 79};  // G4 C5 E5 G5
    for (int i = 0; i < 4; ++i)
        AddChipNote(out, Samples(i * step), step * 0.9, rise[i], lead, false);
    const double chord = 4 * step;
    AddChipNote(out, Samples(chord), 0.95, 84, held, false);       // C6
    AddChipNote(out, Samples(chord), 0.95, 76, harmony, false);    // E5
    AddChipNote(out, Samples(chord), 0.95, 79, harmony, false);    // G5
    AddChipNote(out, Samples(0.0), chord * 0.9, 48, bass, false);  // C3
    AddChipNote(out, Samples(chord), 0.95, 48, bass, false);

    FilterOnce(out, Biquad::LowPass(8000.0));
    RemoveDc(out);
    FadeEdges(out, 0.001, 0.05);
    Normalise(out);
    return out;
}

}  // namespace gh::clips
