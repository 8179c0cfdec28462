#include "scenes/open_world/ui_parts.h"

#include "engine/core/scene.h"
#include "engine/render/palette.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace gh::ow {

GameObject& Node(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 anchor,
                 glm::vec2 pivot, glm::vec2 pos, glm::vec2 size) {
    GameObject& o = scene.CreateObject(name, &parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetAnchor(anchor);
    rt.pivot = pivot;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return o;
}

Image& Plate(GameObject& node, const glm::vec4& color, float corner) {
    auto& img = node.AddComponent<Image>();
    img.color = color;
    img.cornerRadius = corner;
    img.raycastTarget = false;
    return img;
}

Image& Icon(GameObject& node, ImagePtr sprite, const glm::vec4& color) {
    auto& img = node.AddComponent<Image>();
    img.sprite = std::move(sprite);
    img.color = color;
    img.raycastTarget = false;
    return img;
}

Text& Label(Scene& scene, GameObject& node, const std::string& text, float size, TextAlign align,
            const glm::vec4& color) {
    GameObject& o = scene.CreateObject("Text", &node);
    o.AddComponent<RectTransform>().Stretch();
    auto& t = o.AddComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.alignment = align;
    t.color = color;
    t.outlineWidth = 2.5f;
    return t;
}

Button& TextButton(Scene& scene, GameObject& parent, const std::string& name,
                   const std::string& text, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                   const glm::vec4& color) {
    GameObject& o = Node(scene, parent, name, anchor, {0.5f, 0.5f}, pos, size);
    auto& img = o.AddComponent<Image>();
    img.color = color;
    img.cornerRadius = 18.0f;
    Label(scene, o, text, ui::kText, TextAlign::MiddleCenter).bold = true;
    return o.AddComponent<Button>();
}

Button& IconButton(Scene& scene, GameObject& parent, const std::string& name, ImagePtr icon,
                   glm::vec2 anchor, glm::vec2 pivot, glm::vec2 pos, const glm::vec4& tint) {
    GameObject& o = Node(scene, parent, name, anchor, pivot, pos, glm::vec2(ui::kButton));
    auto& plate = o.AddComponent<Image>();
    plate.color = ui::kPlate;
    plate.cornerRadius = 0.5f * ui::kButton;
    GameObject& glyph =
        Node(scene, o, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, glm::vec2(0.58f * ui::kButton));
    Icon(glyph, std::move(icon), tint);
    return o.AddComponent<Button>();
}

}  // namespace gh::ow
