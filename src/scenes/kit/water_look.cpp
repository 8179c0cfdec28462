#include "scenes/kit/water_look.h"

#include "engine/core/game_object.h"
#include "game/content/palette.h"
#include "engine/render/textures.h"
#include "game/vehicle/ambient_scroll.h"

namespace gh {

MaterialPtr WaterMaterial(const glm::vec3& skyHorizon, const glm::vec2& size) {
    static const ImagePtr ripples = MakeRippleTexture(128);
    // Seen from a truck the water lies at a glancing angle and gives back mostly the sky.
    const glm::vec3 tint = glm::mix(glm::vec3(palette::kWater), skyHorizon, 0.45f);
    MaterialPtr m = MakeMaterial({tint, 0.8f});
    m->texture = ripples;
    m->textureScale = size / 7.0f;
    m->transparent = true;
    m->receiveShadows = false;
    return m;
}

void DriftWater(GameObject& surface) { surface.AddComponent<Scroll>().speed = 0.04f; }

}  // namespace gh
