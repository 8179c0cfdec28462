/*
 * Blends a colour towards white or black, leaving its alpha alone.
 */
#include "engine/render/color.h"

namespace gh::color {

glm::vec4 Shade(const glm::vec4& c, float t) {
    glm::vec3 rgb(c);
    rgb = t >= 0.0f ? glm::mix(rgb, glm::vec3(1.0f), t) : rgb * (1.0f + t);
    return {rgb, c.a};
}

}  // namespace gh::color
