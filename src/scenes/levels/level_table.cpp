#include <array>
#include <cassert>

#include "scenes/levels/level_desc.h"

namespace gh {
namespace {

using K = LevelFeature::Kind;
using T = LevelTheme;

LevelFeature Bumps(float start, float length, float height, int count) {
    return {K::Bumps, start, length, height, count};
}
LevelFeature Logs(float start, float length, float radius, int count) {
    return {K::Logs, start, length, radius, count};
}
LevelFeature Bridge(float start, float length, float width) {
    return {K::Bridge, start, length, width, 0};
}
LevelFeature Ford(float start, float length, float depth) {
    return {K::Ford, start, length, depth, 0};
}

// Difficulty rises level by level: longer routes, narrower roads, higher hills, narrower
// bridges, deeper water and bigger logs, and dearer crates to lose.
std::array<LevelDesc, kCareerLevels> MakeLevels() {
    std::array<LevelDesc, kCareerLevels> l;
    l[0] = {.title = "Meadow Run",
            .theme = T::Meadow,
            .length = 260,
            .roadWidth = 12,
            .hillHeight = 1.5f,
            .hillWave = 140,
            .curveAmp = 8,
            .curveWave = 240,
            .valleyHeight = 8,
            .coinRows = 6,
            .crateRows = 2,
            .crateValue = 10,
            .features = {Bumps(120, 30, 0.12f, 8)}};
    l[1] = {.title = "Rolling Fields",
            .theme = T::Meadow,
            .length = 320,
            .roadWidth = 11,
            .hillHeight = 3,
            .hillWave = 150,
            .curveAmp = 12,
            .curveWave = 220,
            .valleyHeight = 9,
            .coinRows = 7,
            .crateRows = 2,
            .crateValue = 12,
            .features = {Bumps(90, 30, 0.15f, 8), Logs(210, 12, 0.2f, 3)}};
    l[2] = {.title = "Creek Crossing",
            .theme = T::Meadow,
            .length = 360,
            .roadWidth = 11,
            .hillHeight = 3,
            .hillWave = 170,
            .curveAmp = 12,
            .curveWave = 200,
            .valleyHeight = 10,
            .coinRows = 8,
            .crateRows = 2,
            .crateValue = 14,
            .features = {Ford(130, 16, 0.35f), Bumps(250, 30, 0.15f, 8)}};
    l[3] = {.title = "Timber Trail",
            .theme = T::Forest,
            .length = 400,
            .roadWidth = 10,
            .hillHeight = 4,
            .hillWave = 160,
            .curveAmp = 14,
            .curveWave = 200,
            .valleyHeight = 11,
            .coinRows = 8,
            .crateRows = 3,
            .crateValue = 15,
            .features = {Logs(90, 14, 0.22f, 4), Logs(210, 16, 0.25f, 4), Ford(310, 14, 0.4f)}};
    l[4] = {
        .title = "Plank Bridge",
        .theme = T::Forest,
        .length = 420,
        .roadWidth = 10,
        .hillHeight = 4,
        .hillWave = 180,
        .curveAmp = 14,
        .curveWave = 210,
        .valleyHeight = 12,
        .coinRows = 9,
        .crateRows = 3,
        .crateValue = 16,
        .features = {Bridge(150, 22, 6.0f), Bumps(260, 36, 0.16f, 10), Logs(350, 12, 0.25f, 3)}};
    l[5] = {.title = "Mill Creek",
            .theme = T::Forest,
            .length = 460,
            .roadWidth = 10,
            .hillHeight = 5,
            .hillWave = 170,
            .curveAmp = 15,
            .curveWave = 200,
            .valleyHeight = 12,
            .coinRows = 9,
            .crateRows = 3,
            .crateValue = 18,
            .features = {Ford(100, 18, 0.45f), Bridge(220, 24, 5.5f), Logs(350, 16, 0.28f, 4)}};
    l[6] = {.title = "Quarry Road",
            .theme = T::Quarry,
            .length = 500,
            .roadWidth = 9.5f,
            .hillHeight = 6,
            .hillWave = 180,
            .curveAmp = 16,
            .curveWave = 190,
            .valleyHeight = 14,
            .coinRows = 10,
            .crateRows = 3,
            .crateValue = 20,
            .features = {Bumps(90, 40, 0.18f, 12), Bridge(200, 26, 5.0f), Logs(310, 16, 0.28f, 4),
                         Ford(410, 16, 0.45f)}};
    l[7] = {.title = "Washboard",
            .theme = T::Quarry,
            .length = 540,
            .roadWidth = 9,
            .hillHeight = 6,
            .hillWave = 170,
            .curveAmp = 18,
            .curveWave = 180,
            .valleyHeight = 14,
            .coinRows = 10,
            .crateRows = 3,
            .crateValue = 22,
            .features = {Bumps(80, 40, 0.2f, 12), Ford(180, 18, 0.5f), Logs(280, 20, 0.3f, 5),
                         Bumps(370, 40, 0.2f, 12), Bridge(450, 24, 4.8f)}};
    l[8] = {.title = "High Pass",
            .theme = T::Alpine,
            .length = 600,
            .roadWidth = 9,
            .hillHeight = 8,
            .hillWave = 200,
            .curveAmp = 18,
            .curveWave = 200,
            .valleyHeight = 16,
            .coinRows = 11,
            .crateRows = 3,
            .crateValue = 24,
            .features = {Bridge(110, 28, 4.8f), Logs(230, 20, 0.3f, 5), Ford(340, 18, 0.5f),
                         Bumps(440, 40, 0.2f, 12)}};
    l[9] = {.title = "Frozen Creek",
            .theme = T::Alpine,
            .length = 640,
            .roadWidth = 8.5f,
            .hillHeight = 8,
            .hillWave = 190,
            .curveAmp = 18,
            .curveWave = 190,
            .valleyHeight = 16,
            .coinRows = 12,
            .crateRows = 4,
            .crateValue = 25,
            .features = {Ford(100, 20, 0.5f), Bridge(200, 28, 4.5f), Logs(320, 20, 0.32f, 5),
                         Ford(430, 20, 0.55f), Bumps(520, 40, 0.22f, 12)}};
    l[10] = {.title = "Ridge Line",
             .theme = T::Alpine,
             .length = 700,
             .roadWidth = 8,
             .hillHeight = 9,
             .hillWave = 200,
             .curveAmp = 20,
             .curveWave = 190,
             .valleyHeight = 18,
             .coinRows = 13,
             .crateRows = 4,
             .crateValue = 28,
             .features = {Bridge(100, 30, 4.3f), Logs(210, 22, 0.32f, 6), Bumps(300, 44, 0.22f, 14),
                          Bridge(420, 30, 4.2f), Ford(540, 20, 0.55f)}};
    l[11] = {.title = "The Long Haul",
             .theme = T::Quarry,
             .length = 800,
             .roadWidth = 8,
             .hillHeight = 10,
             .hillWave = 210,
             .curveAmp = 20,
             .curveWave = 200,
             .valleyHeight = 18,
             .coinRows = 15,
             .crateRows = 4,
             .crateValue = 30,
             .features = {Bumps(80, 40, 0.22f, 12), Bridge(180, 32, 4.0f), Ford(290, 22, 0.6f),
                          Logs(390, 24, 0.35f, 6), Bridge(500, 32, 4.0f), Bumps(610, 44, 0.24f, 14),
                          Logs(700, 20, 0.35f, 5)}};
    return l;
}

}  // namespace

const LevelDesc& CareerLevelDesc(int number) {
    assert(number >= 1 && number <= kCareerLevels);
    static const std::array<LevelDesc, kCareerLevels> levels = MakeLevels();
    return levels[number - 1];
}

}  // namespace gh
