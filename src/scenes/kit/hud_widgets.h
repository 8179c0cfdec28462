#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/ui/text.h"

namespace gh {

class Button;
class GameObject;
class Image;
class Scene;

/// A UI element under `parent`: anchored at `anchor` (fractions of the parent), its
/// `pivot` placed `pos` reference units from there, `size` across.
GameObject& UiNode(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 anchor,
                   glm::vec2 pivot, glm::vec2 pos, glm::vec2 size);

/// A rounded, see-through backing panel in the HUD's colours (takes no pointers).
Image& AddPlate(GameObject& node, float corner, const glm::vec4& color);

/// A button: a coloured rounded plate with a label, under `parent`, its centre `pos` from
/// `anchor`.
Button& AddTextButton(Scene& scene, GameObject& parent, const std::string& name,
                      const std::string& text, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                      const glm::vec4& color);

/// A line of HUD text with the HUD's outline, stretched over `node`.
Text& AddLabel(Scene& scene, GameObject& node, const std::string& name, const std::string& text,
               float fontSize, TextAlign align, const glm::vec4& color);

}  // namespace gh
