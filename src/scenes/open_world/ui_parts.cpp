/*
 * Makes tinted pictures that ignore pointers and buttons whose plates catch them, adding each to
 * nodes of the scene that the caller goes on to wire up.
 */
#include "scenes/open_world/ui_parts.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "scenes/kit/hud_widgets.h"

namespace gh::ow {

Image& Icon(GameObject& node, ImagePtr sprite, const glm::vec4& color) {
    auto& img = node.AddComponent<Image>();
    img.sprite = std::move(sprite);
    img.color = color;
    img.raycastTarget = false;
    return img;
}

Button& TextButton(Scene& scene, GameObject& parent, const std::string& name,
                   const std::string& text, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                   const glm::vec4& color) {
    return AddTextButton(scene, parent, name, text, anchor, pos, size, color);
}

Button& IconButton(Scene& scene, GameObject& parent, const std::string& name, ImagePtr icon,
                   glm::vec2 anchor, glm::vec2 pivot, glm::vec2 pos, const glm::vec4& tint) {
    GameObject& o = UiNode(scene, parent, name, anchor, pivot, pos, glm::vec2(ui::kButton));
    // A corner radius of half the side turns the square node into a circle. The plate must take
    // pointers itself, because Icon() switches that off for the glyph lying over it.
    AddPlate(o, 0.5f * ui::kButton, hud::kPlate).raycastTarget = true;
    GameObject& glyph = UiNode(scene, o, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                               glm::vec2(0.58f * ui::kButton));
    Icon(glyph, std::move(icon), tint);
    auto& b = o.AddComponent<Button>();
    // Only the pressed colour is set here; the caller adds the listeners.
    b.pressedColor = hud::kPressed;
    return b;
}

}  // namespace gh::ow
