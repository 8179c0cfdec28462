/*
 * Small builders that the HUD and the menus share for placed nodes, plates, text buttons and
 * labels. UiNode creates an object and its RectTransform; the others add visuals to a node or
 * build on UiNode. Each returns a reference, so callers can adjust what was made.
 */
#include "scenes/kit/hud_widgets.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/kit/hud_style.h"

namespace gh {

GameObject& UiNode(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 anchor,
                   glm::vec2 pivot, glm::vec2 pos, glm::vec2 size) {
    GameObject& o = scene.CreateObject(name, &parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetAnchor(anchor);
    rt.pivot = pivot;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return o;
}

Image& AddPlate(GameObject& node, float corner, const glm::vec4& color) {
    auto& img = node.AddComponent<Image>();
    img.color = color;
    img.cornerRadius = corner;
    img.raycastTarget = false;
    return img;
}

Button& AddTextButton(Scene& scene, GameObject& parent, const std::string& name,
                      const std::string& text, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                      const glm::vec4& color) {
    GameObject& o = UiNode(scene, parent, name, anchor, {0.5f, 0.5f}, pos, size);
    // AddPlate turns raycastTarget off, so it is switched back on here; without that the button's
    // face would not take presses.
    AddPlate(o, hud::kCorner, color).raycastTarget = true;
    AddLabel(scene, o, "Text", text, hud::kBodyText, TextAlign::MiddleCenter, hud::kInk);
    auto& b = o.AddComponent<Button>();
    b.pressedColor = hud::kPressed;
    return b;
}

Text& AddLabel(Scene& scene, GameObject& node, const std::string& name, const std::string& text,
               float fontSize, TextAlign align, const glm::vec4& color) {
    // The text gets a child object of its own, stretched over the node, so the node can carry an
    // Image as well.
    GameObject& o = scene.CreateObject(name, &node);
    o.AddComponent<RectTransform>().Stretch();
    auto& t = o.AddComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = align;
    t.color = color;
    t.bold = true;
    // Long text stays on one line instead of breaking at the node's width.
    t.wrap = false;
    t.outlineWidth = hud::kOutlineWidth;
    t.outlineColor = hud::kOutline;
    return t;
}

}  // namespace gh
