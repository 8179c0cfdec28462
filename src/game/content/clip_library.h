#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace gh {

class Engine;

/// The game's sounds, generated in code the first time an engine asks for each and kept by
/// that engine (Engine::registry). Safe to call from a scene-building worker thread.
class ClipLibrary {
public:
    static constexpr const char* kEngine = "engine";
    static constexpr const char* kSkid = "skid";
    static constexpr const char* kCoin = "coin";
    static constexpr const char* kImpact = "impact";
    static constexpr const char* kCash = "cash";
    static constexpr const char* kMissionComplete = "mission_complete";
    static constexpr const char* kPumpBell = "pump_bell";
    static constexpr const char* kLowFuel = "low_fuel";
    static constexpr const char* kMusic = "music";

    /// The named clip; null and one warning for a name it does not know.
    static AudioClipPtr Get(const Engine& engine, std::string_view name);
    /// Every name Get knows.
    static std::vector<std::string> Names();
    /// Sample rate of every generated clip.
    static constexpr int kSampleRate = 44100;
};

}  // namespace gh
