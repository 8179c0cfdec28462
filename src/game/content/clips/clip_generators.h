#pragma once
#include <vector>

namespace gh::clips {

// Each returns mono samples in -1..1 at ClipLibrary::kSampleRate, normalised to the
// same peak. Loops (engine, skid, music) wrap seamlessly; the rest start and end silent.
std::vector<float> EngineLoop();
std::vector<float> Skid();
std::vector<float> Coin();
std::vector<float> Impact();
std::vector<float> Cash();
std::vector<float> MissionComplete();
std::vector<float> PumpBell();
std::vector<float> LowFuel();
std::vector<float> Music();

}  // namespace gh::clips
