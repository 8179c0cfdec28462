#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/image_data.h"

namespace gh {

/// How a surface looks. Shared by every renderer that holds it, so painting a truck is
/// one colour change on its material.
struct Material {
    glm::vec4 color{1.0f};  ///< multiplies vertex colours and the texture
    ImagePtr texture;       ///< optional generated texture (repeats)
    glm::vec2 textureOffset{0.0f};  ///< scrolled by belts and water
    glm::vec2 textureScale{1.0f};
    bool unlit = false;        ///< colour as it stands: no sun, no shadow (markers, lamps)
    glm::vec3 emissive{0.0f};  ///< added after lighting (brake lights)
    bool transparent = false;  ///< blended after the opaque pass, no depth writes
    bool doubleSided = false;
    bool receiveShadows = true;
    bool fog = true;           ///< false for things that must read at any distance
};
using MaterialPtr = std::shared_ptr<Material>;

/// A lit material of one colour.
MaterialPtr MakeMaterial(const glm::vec4& color);

}  // namespace gh
