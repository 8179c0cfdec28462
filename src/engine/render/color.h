#pragma once
#include <glm/glm.hpp>

/// Colour arithmetic for generated meshes and textures; the game's named colours build on it.
namespace gh::color {

constexpr glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
/// `c` with its alpha replaced.
constexpr glm::vec4 WithAlpha(const glm::vec4& c, float a) { return {c.r, c.g, c.b, a}; }
/// `c` lightened (t > 0) towards white or darkened (t < 0) towards black.
glm::vec4 Shade(const glm::vec4& c, float t);

}  // namespace gh::color
