/*
 * Holds the shared colours as compile-time glm::vec4 constants, grouped by what they paint. The
 * mesh makers in structures.cpp read them directly, and structures.h uses several as the defaults
 * of its descriptions. The using lines bring the colour helpers into this namespace, so callers
 * can write palette::Shade and derive a variant from an entry instead of adding a new one. Because
 * the constants are inline, each is one object across the program, so changing a value recolours
 * everything that names it.
 */
#pragma once
#include <glm/glm.hpp>

#include "engine/render/color.h"

/// The one palette every generated mesh and texture draws from, so scenes read as one world.
namespace gh::palette {

using color::Rgb;
using color::Shade;
using color::WithAlpha;

// Ground
inline constexpr glm::vec4 kGrass = Rgb(118, 160, 78);
inline constexpr glm::vec4 kGrassDark = Rgb(92, 136, 64);
inline constexpr glm::vec4 kDryGrass = Rgb(160, 160, 90);
inline constexpr glm::vec4 kDirt = Rgb(164, 128, 88);
inline constexpr glm::vec4 kGravel = Rgb(150, 140, 124);
inline constexpr glm::vec4 kRock = Rgb(128, 122, 116);
inline constexpr glm::vec4 kSand = Rgb(218, 196, 146);
inline constexpr glm::vec4 kSnow = Rgb(240, 242, 245);
inline constexpr glm::vec4 kWater = Rgb(64, 140, 190);
// Roads and built things
inline constexpr glm::vec4 kAsphalt = Rgb(72, 74, 80);
inline constexpr glm::vec4 kRoadLine = Rgb(236, 226, 180);
inline constexpr glm::vec4 kConcrete = Rgb(196, 192, 184);
inline constexpr glm::vec4 kBrick = Rgb(178, 92, 70);
// With kWindow and kRoofRed this forms the default look of a BuildingDesc, so a change here shows
// on buildings that set no colours.
inline constexpr glm::vec4 kPlaster = Rgb(232, 220, 196);
inline constexpr glm::vec4 kRoofRed = Rgb(168, 64, 52);
inline constexpr glm::vec4 kRoofGrey = Rgb(96, 100, 108);
inline constexpr glm::vec4 kWindow = Rgb(92, 140, 176);
inline constexpr glm::vec4 kWood = Rgb(150, 104, 62);
inline constexpr glm::vec4 kSteel = Rgb(150, 156, 164);
inline constexpr glm::vec4 kDarkSteel = Rgb(60, 64, 70);
inline constexpr glm::vec4 kCraneYellow = Rgb(238, 184, 40);
inline constexpr glm::vec4 kWarningOrange = Rgb(238, 120, 36);
// MakeTree takes this as its default leaf and lightens it with Shade for the upper cone.
inline constexpr glm::vec4 kLeaf = Rgb(76, 128, 60);
inline constexpr glm::vec4 kTrunk = Rgb(112, 82, 56);
// Vehicles
inline constexpr glm::vec4 kTyre = Rgb(36, 36, 40);
inline constexpr glm::vec4 kRim = Rgb(188, 190, 194);
inline constexpr glm::vec4 kGlass = Rgb(70, 96, 120);
inline constexpr glm::vec4 kChrome = Rgb(210, 214, 220);
inline constexpr glm::vec4 kLampOff = Rgb(120, 24, 20);
inline constexpr glm::vec4 kLampOn = Rgb(255, 48, 32);
inline constexpr glm::vec4 kHeadlight = Rgb(250, 246, 220);
// Paints a truck may wear
inline constexpr glm::vec4 kPaintRed = Rgb(200, 48, 40);
inline constexpr glm::vec4 kPaintBlue = Rgb(40, 92, 176);
inline constexpr glm::vec4 kPaintYellow = Rgb(236, 180, 36);
inline constexpr glm::vec4 kPaintGreen = Rgb(56, 140, 72);
inline constexpr glm::vec4 kPaintOrange = Rgb(232, 112, 32);
// Also the colour of the crane's cab, not only of trucks.
inline constexpr glm::vec4 kPaintWhite = Rgb(236, 236, 232);
inline constexpr glm::vec4 kPaintBlack = Rgb(44, 46, 52);
// Markers and pickups
inline constexpr glm::vec4 kGold = Rgb(250, 196, 40);
// MakeCoin pairs this with kGold on its cylinders; keep it darker than kGold so the rim stands
// out.
inline constexpr glm::vec4 kGoldRim = Rgb(206, 150, 24);
inline constexpr glm::vec4 kMarkerGreen = Rgb(80, 220, 100);
inline constexpr glm::vec4 kMarkerBlue = Rgb(64, 160, 255);
inline constexpr glm::vec4 kArrow = Rgb(255, 214, 40);
inline constexpr glm::vec4 kCardboard = Rgb(190, 148, 96);
// Sky
inline constexpr glm::vec4 kSkyZenith = Rgb(76, 132, 214);
inline constexpr glm::vec4 kSkyHorizon = Rgb(200, 220, 236);

}  // namespace gh::palette
