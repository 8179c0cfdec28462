#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/image_data.h"
#include "scenes/kit/hud_style.h"

namespace gh {
class Button;
class GameObject;
class Image;
class Scene;
}  // namespace gh

namespace gh::ow {

/// The open world's UI colours beyond the driving HUD's own, and its sizes (reference
/// units of the 1280 x 720 canvas).
namespace ui {
inline constexpr glm::vec4 kPanel = hud::kPanelBox;
inline constexpr glm::vec4 kDim = hud::kDim;
inline constexpr glm::vec4 kBlue = hud::kBlue;
inline constexpr glm::vec4 kPurple{0.6f, 0.35f, 0.9f, 1.0f};
inline constexpr glm::vec4 kOrange = hud::kOrange;
inline constexpr float kButton = hud::kRoundButton;
}  // namespace ui

/// An icon on `node`, tinted `color`; it takes no pointers.
Image& Icon(GameObject& node, ImagePtr sprite, const glm::vec4& color);
/// A button: a coloured rounded plate with a label, under `parent`.
Button& TextButton(Scene& scene, GameObject& parent, const std::string& name,
                   const std::string& text, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                   const glm::vec4& color);
/// A round icon button on a dark plate.
Button& IconButton(Scene& scene, GameObject& parent, const std::string& name, ImagePtr icon,
                   glm::vec2 anchor, glm::vec2 pivot, glm::vec2 pos, const glm::vec4& tint);

}  // namespace gh::ow
