/*
 * Makes a new shared material; everything but the colour keeps its default.
 */
#include "engine/render/material.h"

namespace gh {

MaterialPtr MakeMaterial(const glm::vec4& color) {
    auto m = std::make_shared<Material>();
    m->color = color;
    return m;
}

}  // namespace gh
