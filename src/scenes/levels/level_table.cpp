/*
 * Holds the career levels as one constant table and hands out entries by level number. Small
 * helpers build the features along each road, so a row reads as a list of obstacles although they
 * share one struct whose size field changes meaning with the kind. Rows are filled by position, so
 * their values must keep the order of the fields. A table with fewer rows than kCareerLevels would
 * still compile, leaving the last entries empty.
 */
#include <array>
#include <cassert>

#include "scenes/levels/level_desc.h"

namespace gh {
namespace {

using K = LevelFeature::Kind;
using T = LevelTheme;

// The size is the bumps' height in metres. Bumps(120, 30, 0.12f, 8) puts 8 bumps between z = 120
// and 150.
LevelFeature Bumps(float start, float length, float height, int count) {
    return {K::Bumps, start, length, height, count};
}
// The size is the logs' radius. The scenery also sets a log pile beside the middle of each such
// stretch.
LevelFeature Logs(float start, float length, float radius, int count) {
    return {K::Logs, start, length, radius, count};
}
// The size is the deck's width, which in this table is always less than the road's: 6 m on the 10
// m road of "Plank Bridge". The count has no use here and stays 0.
LevelFeature Bridge(float start, float length, float width) {
    return {K::Bridge, start, length, width, 0};
}
// The size is the water's depth, and the count stays 0 as for a bridge.
LevelFeature Ford(float start, float length, float depth) {
    return {K::Ford, start, length, depth, 0};
}

// Difficulty rises level by level: longer routes, narrower roads, higher hills, narrower
// bridges, deeper water and bigger logs, and dearer crates to lose.
// clang-format off
const std::array<LevelDesc, kCareerLevels> kLevels = {{
    // title, theme, length, road width, hill height and wave, curve swing and wave, valley
    // height, coin rows, crate rows, crate value; then the features along the road
    // (start, length, size, count)
    {"Meadow Run",      T::Meadow, 260,  12,   1.5f, 140,  8,    240,  8,    6,   2,   10,
     {Bumps(120, 30, 0.12f, 8)}},
    {"Rolling Fields",  T::Meadow, 320,  11,   3,    150,  12,   220,  9,    7,   2,   12,
     {Bumps(90, 30, 0.15f, 8), Logs(210, 12, 0.2f, 3)}},
    {"Creek Crossing",  T::Meadow, 360,  11,   3,    170,  12,   200,  10,   8,   2,   14,
     {Ford(130, 16, 0.35f), Bumps(250, 30, 0.15f, 8)}},
    {"Timber Trail",    T::Forest, 400,  10,   4,    160,  14,   200,  11,   8,   3,   15,
     {Logs(90, 14, 0.22f, 4), Logs(210, 16, 0.25f, 4), Ford(310, 14, 0.4f)}},
    {"Plank Bridge",    T::Forest, 420,  10,   4,    180,  14,   210,  12,   9,   3,   16,
     {Bridge(150, 22, 6.0f), Bumps(260, 36, 0.16f, 10), Logs(350, 12, 0.25f, 3)}},
    {"Mill Creek",      T::Forest, 460,  10,   5,    170,  15,   200,  12,   9,   3,   18,
     {Ford(100, 18, 0.45f), Bridge(220, 24, 5.5f), Logs(350, 16, 0.28f, 4)}},
    {"Quarry Road",     T::Quarry, 500,  9.5f, 6,    180,  16,   190,  14,   10,  3,   20,
     {Bumps(90, 40, 0.18f, 12), Bridge(200, 26, 5.0f), Logs(310, 16, 0.28f, 4),
      Ford(410, 16, 0.45f)}},
    {"Washboard",       T::Quarry, 540,  9,    6,    170,  18,   180,  14,   10,  3,   22,
     {Bumps(80, 40, 0.2f, 12), Ford(180, 18, 0.5f), Logs(280, 20, 0.3f, 5),
      Bumps(370, 40, 0.2f, 12), Bridge(450, 24, 4.8f)}},
    {"High Pass",       T::Alpine, 600,  9,    8,    200,  18,   200,  16,   11,  3,   24,
     {Bridge(110, 28, 4.8f), Logs(230, 20, 0.3f, 5), Ford(340, 18, 0.5f),
      Bumps(440, 40, 0.2f, 12)}},
    {"Frozen Creek",    T::Alpine, 640,  8.5f, 8,    190,  18,   190,  16,   12,  4,   25,
     {Ford(100, 20, 0.5f), Bridge(200, 28, 4.5f), Logs(320, 20, 0.32f, 5), Ford(430, 20, 0.55f),
      Bumps(520, 40, 0.22f, 12)}},
    {"Ridge Line",      T::Alpine, 700,  8,    9,    200,  20,   190,  18,   13,  4,   28,
     {Bridge(100, 30, 4.3f), Logs(210, 22, 0.32f, 6), Bumps(300, 44, 0.22f, 14),
      Bridge(420, 30, 4.2f), Ford(540, 20, 0.55f)}},
    {"The Long Haul",   T::Quarry, 800,  8,    10,   210,  20,   200,  18,   15,  4,   30,
     {Bumps(80, 40, 0.22f, 12), Bridge(180, 32, 4.0f), Ford(290, 22, 0.6f), Logs(390, 24, 0.35f, 6),
      Bridge(500, 32, 4.0f), Bumps(610, 44, 0.24f, 14), Logs(700, 20, 0.35f, 5)}},
}};
// clang-format on

}  // namespace

// Numbers start at 1, so 1 gives "Meadow Run" from index 0. The caller must keep to 1 through
// kCareerLevels, as the assert vanishes when NDEBUG is defined. The reference points into static
// storage and stays valid while the program runs, which suits LevelRoute, since it keeps a pointer
// to its desc.
const LevelDesc& CareerLevelDesc(int number) {
    assert(number >= 1 && number <= kCareerLevels);
    return kLevels[number - 1];
}

}  // namespace gh
