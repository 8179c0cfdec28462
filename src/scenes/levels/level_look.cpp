/*
 * Holds the colours and light for each level theme. Meadow sets every field, and the other three
 * start from a copy of it and replace only what differs, so a change to Meadow also reaches the
 * fields they leave alone. LookOf picks the finished look for a theme.
 */
#include "scenes/levels/level_look.h"

#include "game/content/palette.h"

namespace gh {

namespace {
namespace p = palette;

glm::vec3 Rgb(const glm::vec4& c) {
    // Drops the alpha, since the sky colours are vec3.
    return glm::vec3(c);
}

LandLook Meadow() {
    // Designated initialisers must keep the order in which LandLook declares its fields.
    return {.grass = p::kGrass,
            .grassDark = p::kGrassDark,
            .road = p::kDirt,
            .rock = p::kRock,
            .sand = p::kSand,
            .dryGrass = p::kDryGrass,
            .dirt = p::kDirt,
            .leaf = p::kLeaf,
            .treesPer100m = 9.0f,
            .skyZenith = Rgb(p::kSkyZenith),
            .skyHorizon = Rgb(p::kSkyHorizon),
            .ambient = {0.44f, 0.48f, 0.55f},
            .sunColour = {1.0f, 0.96f, 0.88f},
            .sunEuler = {48.0f, -35.0f, 0.0f}};
}

LandLook Forest() {
    LandLook l = Meadow();
    l.grass = p::Shade(p::kGrassDark, -0.05f);
    l.grassDark = p::Shade(p::kLeaf, -0.15f);
    l.road = p::Shade(p::kDirt, -0.12f);
    l.dryGrass = p::Shade(p::kDryGrass, -0.2f);  // leaf litter under the trees
    // Takes the darkened road colour, so it has to come after the road is set.
    l.dirt = l.road;
    l.leaf = p::Shade(p::kLeaf, -0.2f);
    l.treesPer100m = 22.0f;
    l.skyHorizon = Rgb(p::Shade(p::kSkyHorizon, -0.05f));
    l.sunEuler = {38.0f, 20.0f, 0.0f};
    return l;
}

LandLook Quarry() {
    // Sand and the sky's zenith stay as in Meadow.
    LandLook l = Meadow();
    l.grass = p::Shade(p::kSand, -0.08f);
    l.grassDark = p::kDirt;
    l.road = p::kGravel;
    l.dryGrass = p::Shade(p::kSand, 0.08f);
    l.dirt = p::Shade(p::kGravel, -0.05f);
    l.rock = p::Shade(p::kRock, 0.05f);
    l.leaf = p::Shade(p::kGrassDark, -0.1f);
    l.treesPer100m = 4.0f;
    l.skyHorizon = Rgb(p::Shade(p::kSand, 0.45f));
    l.ambient = {0.50f, 0.47f, 0.44f};
    l.sunColour = {1.0f, 0.90f, 0.76f};
    l.sunEuler = {32.0f, 60.0f, 0.0f};
    return l;
}

LandLook Alpine() {
    // Only sand is left as Meadow has it.
    LandLook l = Meadow();
    l.grass = p::kSnow;
    l.grassDark = p::Shade(p::kSnow, -0.1f);
    l.road = p::kGravel;
    l.dryGrass = p::Shade(p::kSnow, -0.05f);  // wind-packed, a little grey
    l.dirt = p::Shade(p::kRock, 0.1f);        // rock showing through
    l.rock = p::Shade(p::kRock, -0.1f);
    l.leaf = p::Shade(p::kLeaf, -0.35f);
    l.treesPer100m = 12.0f;
    l.skyZenith = Rgb(p::Shade(p::kSkyZenith, -0.1f));
    l.skyHorizon = Rgb(p::Shade(p::kSkyHorizon, 0.3f));
    l.ambient = {0.52f, 0.56f, 0.64f};
    l.sunColour = {0.95f, 0.96f, 1.0f};
    l.sunEuler = {40.0f, -60.0f, 0.0f};
    return l;
}
}  // namespace

const LandLook& LookOf(LevelTheme theme) {
    // Built together on the first call and kept until the program ends, so callers may hold the
    // returned reference.
    static const LandLook meadow = Meadow(), forest = Forest(), quarry = Quarry(),
                          alpine = Alpine();
    switch (theme) {
        case LevelTheme::Forest:
            return forest;
        case LevelTheme::Quarry:
            return quarry;
        case LevelTheme::Alpine:
            return alpine;
        // Meadow shares the return below with a value outside the enum, so every path returns a
        // look.
        case LevelTheme::Meadow:
            break;
    }
    return meadow;
}

}  // namespace gh
