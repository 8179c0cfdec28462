/*
 * Holds the fixed ground plan as constant tables and hands them out as read-only spans. Nodes
 * carry the positions; roads, spots and the lists of places refer to them or to each other by
 * name, so renaming an entry means changing each table that uses the name. Nothing here checks
 * those links up front: a wrong name shows only when Node or Spot is asked for it. The order of
 * some tables carries meaning too, as callers pick missions, routes and blocks by index.
 */
#include "scenes/open_world/map_tables.h"

#include <array>
#include <cassert>

namespace gh::ow {

namespace {

using K = NodeKind;
using R = RoadKind;
using V = glm::vec2;

// Town streets run on a grid: T<row><column>, rows south to north at z = -180, -95, -10,
// columns west to east at x = -250, -170, -90, -10.
constexpr NodeDesc kNodes[] = {
    {"T00", {-250, -180}},
    {"T01", {-170, -180}},
    {"T02", {-90, -180}},
    {"T03", {-10, -180}},
    {"T10", {-250, -95}},
    {"T11", {-170, -95}},
    {"T12", {-90, -95}},
    {"T13", {-10, -95}},
    {"T20", {-250, -10}},
    {"T21", {-170, -10}},
    {"T22", {-90, -10}},
    {"T23", {-10, -10}},
    // Quick-delivery start places, on town streets.
    {"QuickStart", {-130, -95}, K::Marker},
    {"QS1", {-250, -52}, K::Marker},
    {"QS2", {-50, -10}, K::Marker},
    {"QS3", {-90, -138}, K::Marker},
    {"QS4", {-210, -10}, K::Marker},
    {"QS5", {-10, -140}, K::Marker},
    {"Downtown", {-130, -52}, K::Marker},
    // The warehouse yard east of town.
    {"E1", {70, -95}},
    {"TruckStart", {70, -62}, K::Marker},
    {"Warehouse", {70, -25}, K::Place},
    {"GasEast", {150, -112}, K::GasStation},
    // Country roads: the east road, the ring and the radials.
    {"E2", {230, -140}},
    {"E3", {390, -110}},
    {"E4", {545, -30}},
    {"GasRingE", {585, 70}, K::GasStation},
    {"NE1", {600, 160}},
    {"NE2", {575, 420}},
    {"N1", {400, 575}},
    {"N2", {160, 610}},
    {"NW1", {-120, 600}},
    {"GasRingNW", {-255, 592}, K::GasStation},
    {"NW2", {-390, 570}},
    {"W1", {-580, 390}},
    {"W2", {-610, 120}},
    {"W3", {-580, -190}},
    {"SW1", {-470, -430}},
    {"S1", {-230, -580}},
    {"S2", {40, -600}},
    {"GasRingS", {170, -570}, K::GasStation},
    {"SE1", {300, -530}},
    {"SE2", {510, -330}},
    {"NC1", {-95, 140}},
    {"GasNorth", {-80, 230}, K::GasStation},
    {"NC2", {-60, 320}},
    {"NC3", {30, 460}},
    {"WC1", {-410, -85}},
    {"GasWest", {-520, -40}, K::GasStation},
    {"SC1", {-195, -340}},
    {"GasSouth", {-215, -460}, K::GasStation},
    {"SE0", {255, -330}},
    {"L1", {320, 100}},
    {"L2", {210, 270}},
    {"GasLake", {225, 370}, K::GasStation},
    {"L3", {250, 470}},
    {"M1", {100, 150}},
    // The building site north-west of town: a spine street and three rows of plots.
    {"SiteGate", {-250, 40}},
    {"SiteR1E", {-255, 90}},
    {"SiteR2E", {-255, 160}},
    {"SiteR3E", {-255, 230}},
    {"SiteR1W", {-450, 90}},
    {"SiteR2W", {-450, 160}},
    {"SiteR3W", {-450, 230}},
    {"BrickYard", {-410, -140}, K::Place},
    // Cargo drop-offs: mission 1's place, then spawn1..spawn12.
    {"Farm", {-150, 355}, K::Place},
    {"Harbour", {262, 228}, K::Place},
    {"Quarry", {-412, -392}, K::Place},
    {"Village", {610, -90}, K::Place},
    {"Sawmill", {-195, 540}, K::Place},
    {"Depot", {350, -470}, K::Place},
    {"Orchard", {520, 145}, K::Place},
    {"Dairy", {-500, 445}, K::Place},
    {"Mine", {95, -545}, K::Place},
    {"Camp", {440, 615}, K::Place},
    {"Chapel", {-445, 515}, K::Place},
    {"FuelDepot", {565, -385}, K::Place},
    {"HillFarm", {205, 558}, K::Place},
    // Quick-delivery drop-offs.
    {"Mill", {-555, 200}, K::Place},
    {"Pier", {300, 480}, K::Place},
    {"RadioMast", {305, -320}, K::Place},
    {"Ranch", {85, 470}, K::Place},
    {"Lodge", {-290, -545}, K::Place},
};

// Bends of the country roads, so they wander the way roads over hills do.
constexpr V kViaE2E3[] = {{300, -150}};
// Each array is named for the stretch it was laid out on, which can be longer than the road using
// it: this one bends E4 to GasRingE, and GasRingE to NE1 runs straight.
constexpr V kViaE4NE1[] = {{560, 20}};
// Bends are listed in travel order from the road's `a` to its `b`. Here the road goes (600, 160),
// (625, 260), (600, 350), (575, 420); swapping the two bends would make it double back.
constexpr V kViaNE1NE2[] = {{625, 260}, {600, 350}};
constexpr V kViaNE2N1[] = {{520, 510}};
constexpr V kViaN1N2[] = {{300, 600}};
constexpr V kViaN2NW1[] = {{60, 625}, {-40, 590}};
constexpr V kViaNW2W1[] = {{-500, 520}};
constexpr V kViaW1W2[] = {{-625, 280}};
// Swings east to x = -590 and then west to -615 between ends at -610 and -580, so the road snakes
// rather than bowing one way.
constexpr V kViaW2W3[] = {{-590, 20}, {-615, -90}};
constexpr V kViaW3SW1[] = {{-560, -300}};
constexpr V kViaSW1S1[] = {{-360, -530}};
constexpr V kViaS1S2[] = {{-100, -610}};
constexpr V kViaSE1SE2[] = {{420, -470}};
// The last bend of the ring, which starts from E4 and comes back to it here.
constexpr V kViaSE2E4[] = {{560, -200}};
constexpr V kViaT22NC1[] = {{-105, 60}};
constexpr V kViaNC2NC3[] = {{-30, 400}};
constexpr V kViaNC3N2[] = {{110, 540}};
constexpr V kViaT10WC1[] = {{-330, -80}};
constexpr V kViaWC1GasWest[] = {{-470, -70}};
constexpr V kViaT01SC1[] = {{-175, -260}};
constexpr V kViaSC1GasSouth[] = {{-190, -400}};
constexpr V kViaE2SE0[] = {{250, -240}};
constexpr V kViaSE0SE1[] = {{280, -430}};
constexpr V kViaE3L1[] = {{360, 0}};
// The bend lies on the side away from the lake, whose west shore is at x = 270 and south shore at
// z = 210. Moving it north-east would bring the road towards the water.
constexpr V kViaL1L2[] = {{250, 170}};
constexpr V kViaL3N1[] = {{320, 540}};
constexpr V kViaNC1M1[] = {{0, 165}};
constexpr V kViaM1L1[] = {{210, 120}};
constexpr V kViaNC2NW1[] = {{-110, 470}};
// Joins the site's northernmost row to the ring at NW2, giving the site a way out besides the
// town.
constexpr V kViaSiteNW2[] = {{-300, 400}};
constexpr V kViaWC1Site[] = {{-445, 0}};

// A road's ends must be names from kNodes. A street is cut wherever a marker or station stands on
// it, so that the place is a node of the network: T11 to T12 is two roads that meet at QuickStart.
// RoadDesc only views its bends, which is why they live in named arrays at namespace scope that
// last as long as the program; `{}` means a straight road. Swapping `a` and `b` also means
// reversing the bends and mirroring any kSpots fraction on that road.
constexpr RoadDesc kRoads[] = {
    // Town streets.
    {"T00", "T01", R::Street, {}},
    {"T01", "T02", R::Street, {}},
    {"T02", "T03", R::Street, {}},
    {"T10", "T11", R::Street, {}},
    {"T11", "QuickStart", R::Street, {}},
    {"QuickStart", "T12", R::Street, {}},
    {"T12", "T13", R::Street, {}},
    {"T20", "QS4", R::Street, {}},
    {"QS4", "T21", R::Street, {}},
    {"T21", "T22", R::Street, {}},
    {"T22", "QS2", R::Street, {}},
    {"QS2", "T23", R::Street, {}},
    {"T00", "T10", R::Street, {}},
    {"T10", "QS1", R::Street, {}},
    {"QS1", "T20", R::Street, {}},
    {"T01", "T11", R::Street, {}},
    {"T11", "T21", R::Street, {}},
    {"T02", "QS3", R::Street, {}},
    {"QS3", "T12", R::Street, {}},
    {"T12", "T22", R::Street, {}},
    {"T03", "QS5", R::Street, {}},
    {"QS5", "T13", R::Street, {}},
    {"T13", "T23", R::Street, {}},
    // The warehouse and the east road.
    {"T13", "E1", R::Street, {}},
    {"E1", "TruckStart", R::Gravel, {}},
    {"TruckStart", "Warehouse", R::Gravel, {}},
    {"E1", "GasEast", R::Dirt, {}},
    {"GasEast", "E2", R::Dirt, {}},
    {"E2", "E3", R::Dirt, kViaE2E3},
    {"E3", "E4", R::Dirt, {}},
    // The ring.
    {"E4", "GasRingE", R::Dirt, kViaE4NE1},
    {"GasRingE", "NE1", R::Dirt, {}},
    {"NE1", "NE2", R::Dirt, kViaNE1NE2},
    {"NE2", "N1", R::Dirt, kViaNE2N1},
    {"N1", "N2", R::Dirt, kViaN1N2},
    {"N2", "NW1", R::Dirt, kViaN2NW1},
    {"NW1", "GasRingNW", R::Dirt, {}},
    {"GasRingNW", "NW2", R::Dirt, {}},
    {"NW2", "W1", R::Dirt, kViaNW2W1},
    {"W1", "W2", R::Dirt, kViaW1W2},
    {"W2", "W3", R::Dirt, kViaW2W3},
    {"W3", "SW1", R::Dirt, kViaW3SW1},
    {"SW1", "S1", R::Dirt, kViaSW1S1},
    {"S1", "S2", R::Dirt, kViaS1S2},
    {"S2", "GasRingS", R::Dirt, {}},
    {"GasRingS", "SE1", R::Dirt, {}},
    {"SE1", "SE2", R::Dirt, kViaSE1SE2},
    {"SE2", "E4", R::Dirt, kViaSE2E4},
    // Radials and cross roads.
    {"T22", "NC1", R::Dirt, kViaT22NC1},
    {"NC1", "GasNorth", R::Dirt, {}},
    {"GasNorth", "NC2", R::Dirt, {}},
    {"NC2", "NC3", R::Dirt, kViaNC2NC3},
    {"NC3", "N2", R::Dirt, kViaNC3N2},
    {"T10", "WC1", R::Dirt, kViaT10WC1},
    {"WC1", "GasWest", R::Dirt, kViaWC1GasWest},
    {"GasWest", "W2", R::Dirt, {}},
    {"T01", "SC1", R::Dirt, kViaT01SC1},
    {"SC1", "GasSouth", R::Dirt, kViaSC1GasSouth},
    {"GasSouth", "S1", R::Dirt, {}},
    {"E2", "SE0", R::Dirt, kViaE2SE0},
    {"SE0", "SE1", R::Dirt, kViaSE0SE1},
    {"E3", "L1", R::Dirt, kViaE3L1},
    {"L1", "L2", R::Dirt, kViaL1L2},
    {"L2", "GasLake", R::Dirt, {}},
    {"GasLake", "L3", R::Dirt, {}},
    {"L3", "N1", R::Dirt, kViaL3N1},
    {"NC1", "M1", R::Dirt, kViaNC1M1},
    {"M1", "L1", R::Dirt, kViaM1L1},
    {"NC2", "NW1", R::Dirt, kViaNC2NW1},
    {"SiteR3E", "NW2", R::Dirt, kViaSiteNW2},
    // The building site and the brick yard.
    {"T20", "SiteGate", R::Gravel, {}},
    {"SiteGate", "SiteR1E", R::Gravel, {}},
    {"SiteR1E", "SiteR2E", R::Gravel, {}},
    {"SiteR2E", "SiteR3E", R::Gravel, {}},
    {"SiteR1E", "SiteR1W", R::Gravel, {}},
    {"SiteR2E", "SiteR2W", R::Gravel, {}},
    {"SiteR3E", "SiteR3W", R::Gravel, {}},
    {"SiteR1W", "SiteR2W", R::Gravel, {}},
    {"SiteR2W", "SiteR3W", R::Gravel, {}},
    {"WC1", "BrickYard", R::Gravel, {}},
    {"WC1", "SiteR1W", R::Gravel, kViaWC1Site},
    // Spurs to the drop-off yards.
    {"NC2", "Farm", R::Gravel, {}},
    {"L2", "Harbour", R::Gravel, {}},
    {"SW1", "Quarry", R::Gravel, {}},
    {"E4", "Village", R::Gravel, {}},
    {"NW1", "Sawmill", R::Gravel, {}},
    {"SE1", "Depot", R::Gravel, {}},
    {"NE1", "Orchard", R::Gravel, {}},
    {"W1", "Dairy", R::Gravel, {}},
    {"S2", "Mine", R::Gravel, {}},
    {"N1", "Camp", R::Gravel, {}},
    {"NW2", "Chapel", R::Gravel, {}},
    {"SE2", "FuelDepot", R::Gravel, {}},
    {"N2", "HillFarm", R::Gravel, {}},
    {"W2", "Mill", R::Gravel, {}},
    {"L3", "Pier", R::Gravel, {}},
    {"SE0", "RadioMast", R::Gravel, {}},
    {"NC3", "Ranch", R::Gravel, {}},
    {"S1", "Lodge", R::Gravel, {}},
};

// Each rectangle has to cover what stands on it. The town's spans x -270 to 10 and z -200 to 10,
// which leaves 20 m beyond the outer street centrelines. The brick yard's centre is 10 m south of
// its node, so the spur from WC1 ends inside the pad's northern part. Moving nodes means checking
// the pad under them.
constexpr PadDesc kPads[] = {
    {"Town", {-130, -95}, {140, 105}, 40.0f},
    {"WarehouseYard", {70, -25}, {34, 45}, 30.0f},
    {"Site", {-355, 150}, {115, 115}, 35.0f},
    {"BrickYard", {-410, -150}, {24, 18}, 25.0f},
};

// `a` and `b` name the ends of one kRoads entry in the same order, since the fraction counts from
// `a`: 0.55 from W3 would be 0.45 if counted from SW1. Splitting such a road with a new node means
// naming one of the halves here and working out the fraction again.
constexpr RoadSpot kSpots[] = {
    {"LogZone1", "W3", "SW1", 0.55f},
    {"LogZone2", "SE0", "SE1", 0.5f},
    {"LogZone3", "NE1", "NE2", 0.45f},
    {"RateZone", "T22", "NC1", 0.6f},
};

// Three rows of three, each row from east to west, starting with the southern one. A drop-off lies
// on the centreline of its row's road, z = 90, 160 or 230, and the plot is 24 m north of it (90 +
// 24 = 114). These coordinates repeat the site rows in kNodes, so both tables must move together.
constexpr BlockDesc kBlocks[] = {
    {{-300, 114}, {-300, 90}},  {{-360, 114}, {-360, 90}},  {{-420, 114}, {-420, 90}},
    {{-300, 184}, {-300, 160}}, {{-360, 184}, {-360, 160}}, {{-420, 184}, {-420, 160}},
    {{-300, 254}, {-300, 230}}, {{-360, 254}, {-360, 230}}, {{-420, 254}, {-420, 230}},
};

// The index is the mission's place number: Farm is 0, Harbour 1 and HillFarm 12. Reordering the
// list sends missions elsewhere.
constexpr std::string_view kMissionPlaces[] = {
    "Farm",  "Harbour", "Quarry", "Village", "Sawmill",   "Depot",    "Orchard",
    "Dairy", "Mine",    "Camp",   "Chapel",  "FuelDepot", "HillFarm",
};
// The start places besides the QuickStart node itself, which is not in this list.
constexpr std::string_view kQuickStarts[] = {"QS1", "QS2", "QS3", "QS4", "QS5"};
// Entry 0 belongs to route 1, so Mill ends route 1 and Lodge route 5.
constexpr std::string_view kQuickEnds[] = {"Mill", "Pier", "RadioMast", "Ranch", "Lodge"};
// These are names of spots, not nodes: look them up with Spot, as Node does not know them.
constexpr std::string_view kLogZones[] = {"LogZone1", "LogZone2", "LogZone3"};

}  // namespace

// The spans view constant tables in this unit, so they stay valid for the whole run, copy nothing
// and can be used even while other globals are being initialised.
std::span<const NodeDesc> Nodes() {
    return kNodes;
}
std::span<const RoadDesc> Roads() {
    return kRoads;
}
// MapPicture blends these over the ground in table order.
std::span<const PadDesc> Pads() {
    return kPads;
}
std::span<const RoadSpot> Spots() {
    return kSpots;
}
std::span<const BlockDesc> Blocks() {
    return kBlocks;
}
std::span<const std::string_view> MissionPlaces() {
    return kMissionPlaces;
}
std::span<const std::string_view> QuickStartPlaces() {
    return kQuickStarts;
}
std::span<const std::string_view> QuickEndPlaces() {
    return kQuickEnds;
}
std::span<const std::string_view> LogZones() {
    return kLogZones;
}

// A linear search for an exact, case-sensitive match; if a name appeared twice, the first entry
// would win. The reference points into the table, so callers may keep it.
const NodeDesc& Node(std::string_view name) {
    for (const NodeDesc& n : kNodes)
        if (n.name == name) return n;
    // Where asserts are compiled out, an unknown name falls through to the first node, T00 at
    // (-250, -180).
    assert(false && "no such node in the map tables");
    return kNodes[0];
}

// Works as Node does, over kSpots; with asserts compiled out an unknown name yields LogZone1.
const RoadSpot& Spot(std::string_view name) {
    for (const RoadSpot& s : kSpots)
        if (s.name == name) return s;
    assert(false && "no such spot in the map tables");
    return kSpots[0];
}

// Measured from centreline to edge, so a street is 10 m wide in all, dirt 8 m and gravel 7 m.
float RoadHalfWidth(RoadKind kind) {
    switch (kind) {
        case RoadKind::Street:
            return 5.0f;
        case RoadKind::Dirt:
            return 4.0f;
        case RoadKind::Gravel:
            return 3.5f;
    }
    // Reached only by a value outside the enum. Leaving out a default case lets the compiler warn
    // when a new kind has no width.
    return 4.0f;
}

}  // namespace gh::ow
