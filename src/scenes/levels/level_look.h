#pragma once
#include <glm/glm.hpp>

#include "scenes/levels/level_desc.h"

namespace gh {

/// The colours of a level's land, sky and light by its theme, all from the palette.
struct LandLook {
    glm::vec4 grass, grassDark, road, rock, sand;
    glm::vec4 dryGrass, dirt;  ///< swathes of the grass gone dry, and bare patches
    glm::vec4 leaf;
    float treesPer100m = 10.0f;  ///< along both sides together
    glm::vec3 skyZenith, skyHorizon, ambient;
    glm::vec3 sunColour;
    glm::vec3 sunEuler;  ///< degrees: the sun shines along its object's +Z
};

const LandLook& LookOf(LevelTheme theme);

}  // namespace gh
