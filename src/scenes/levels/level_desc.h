#pragma once
#include <cstdint>
#include <vector>

namespace gh {

/// One obstacle on a career route, placed by distance from the start line (metres along +Z).
struct LevelFeature {
    enum class Kind {
        Bumps,   ///< humps across alternate halves of the road, so the body rocks
        Logs,    ///< logs lying across the road
        Bridge,  ///< a narrow bridge over a ravine with water at the bottom
        Ford,    ///< a shallow river the truck wades through
    };
    Kind kind = Kind::Bumps;
    float start = 0.0f;   ///< where it begins
    float length = 0.0f;  ///< along the road
    /// Bumps: hump height. Logs: log radius. Bridge: deck width. Ford: water depth at the wheels.
    float size = 0.0f;
    int count = 0;  ///< bumps and logs: how many
};

/// The look of a level's land.
enum class LevelTheme { Meadow, Forest, Quarry, Alpine };

/// A career level's route and what it holds: the designer's table, one entry a level.
struct LevelDesc {
    const char* title = "";
    LevelTheme theme = LevelTheme::Meadow;
    float length = 300.0f;  ///< start line to finish line
    float roadWidth = 12.0f;
    float hillHeight = 2.0f;  ///< the road's rise and fall
    float hillWave = 160.0f;  ///< metres from crest to crest
    float curveAmp = 10.0f;   ///< sideways swing of the road
    float curveWave = 220.0f;
    float valleyHeight = 10.0f;  ///< the hills either side of the road
    int coinRows = 6;            ///< rows of three coins along the road
    int crateRows = 2;           ///< crates on the bed, two abreast
    int32_t crateValue = 10;     ///< what each crate lost costs
    std::vector<LevelFeature> features;
};

/// Level number 1..12.
const LevelDesc& CareerLevelDesc(int number);
constexpr int kCareerLevels = 12;

}  // namespace gh
