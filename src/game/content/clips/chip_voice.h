#pragma once
#include <vector>

namespace gh::clips {

/// The waveform of one note of the little chip band.
enum class ChipWave { Pulse50, Pulse25, Pulse12, Triangle };

/// How one note sounds: shape, envelope (seconds) and vibrato.
struct ChipNote {
    ChipWave wave = ChipWave::Pulse50;
    double gain = 0.3;
    double attack = 0.004;
    double decay = 0.08;    ///< from full to the sustain level
    double sustain = 0.6;   ///< level held until the note's end
    double release = 0.05;  ///< after the note's end
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
    double vibratoDelay = 0.15;  ///< vibrato fades in after this
};

/// Adds a note of MIDI pitch `midi` that starts at `startSample`, held `seconds`, into
/// `out`; when `wrap` the release rings over the end into the start (for loops).
void AddChipNote(std::vector<float>& out, double startSample, double seconds, double midi,
                 const ChipNote& how, bool wrap);

}  // namespace gh::clips
