#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/image_data.h"
#include "engine/ui/text.h"

namespace gh {
class Button;
class GameObject;
class Image;
class Scene;
}  // namespace gh

namespace gh::ow {

/// The open world's UI colours and sizes (reference units of the 1280 x 720 canvas).
namespace ui {
inline constexpr glm::vec4 kPlate{0.06f, 0.08f, 0.11f, 0.62f};
inline constexpr glm::vec4 kPanel{0.08f, 0.1f, 0.14f, 0.94f};
inline constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.45f};
inline constexpr glm::vec4 kInk{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kGold{0.98f, 0.77f, 0.16f, 1.0f};
inline constexpr glm::vec4 kGreen{0.36f, 0.8f, 0.42f, 1.0f};
inline constexpr glm::vec4 kRed{0.92f, 0.3f, 0.26f, 1.0f};
inline constexpr glm::vec4 kBlue{0.3f, 0.6f, 0.95f, 1.0f};
inline constexpr glm::vec4 kPurple{0.6f, 0.35f, 0.9f, 1.0f};
inline constexpr glm::vec4 kOrange{0.93f, 0.5f, 0.16f, 1.0f};
inline constexpr float kMargin = 36.0f;
inline constexpr float kButton = 104.0f;  ///< round HUD buttons; touch targets stay >= 96
inline constexpr float kText = 30.0f;
inline constexpr float kSmall = 22.0f;
inline constexpr float kBig = 48.0f;
}  // namespace ui

/// A UI element under `parent`: its `pivot` placed `pos` from the `anchor` point of the
/// parent's rectangle, `size` across.
GameObject& Node(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 anchor,
                 glm::vec2 pivot, glm::vec2 pos, glm::vec2 size);
/// A rounded backing plate on `node`; it takes no pointers.
Image& Plate(GameObject& node, const glm::vec4& color, float corner = 16.0f);
/// An icon on `node`, tinted `color`.
Image& Icon(GameObject& node, ImagePtr sprite, const glm::vec4& color);
/// Outlined text stretched over a new child of `node`.
Text& Label(Scene& scene, GameObject& node, const std::string& text, float size, TextAlign align,
            const glm::vec4& color = ui::kInk);
/// A button: a coloured rounded plate with a label, under `parent`.
Button& TextButton(Scene& scene, GameObject& parent, const std::string& name,
                   const std::string& text, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                   const glm::vec4& color);
/// A round icon button on a dark plate.
Button& IconButton(Scene& scene, GameObject& parent, const std::string& name, ImagePtr icon,
                   glm::vec2 anchor, glm::vec2 pivot, glm::vec2 pos, const glm::vec4& tint);

}  // namespace gh::ow
