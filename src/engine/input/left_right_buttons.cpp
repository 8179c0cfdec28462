/*
 * Builds the two on-screen steering controls as object trees under a given parent. Each builder
 * creates its root object, places it from the bottom left corner, adds pictures and the components
 * that take the pointer, and returns the root, so the caller can show, hide or adjust the control
 * as a whole.
 */
#include "engine/input/left_right_buttons.h"

#include "engine/core/scene.h"
#include "engine/input/control_sprites.h"
#include "engine/input/steering_wheel.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace gh {

namespace {
constexpr float kMargin = 40.0f;
const glm::vec4 kControlColor{1.0f, 1.0f, 1.0f, 0.85f};
}  // namespace

GameObject& CreateLeftRightButtons(Scene& scene, GameObject& parent, float buttonSize, float gap) {
    GameObject& root = scene.CreateObject("LeftRightButtons", &parent);
    auto& rt = root.AddComponent<RectTransform>();
    rt.SetAnchor({0.0f, 0.0f});
    rt.pivot = {0.0f, 0.0f};
    rt.anchoredPosition = {kMargin, kMargin};
    // Room for both buttons and the gap: with the defaults 2 * 150 + 40 = 340 wide and 150 high.
    rt.sizeDelta = {2.0f * buttonSize + gap, buttonSize};
    auto& pair = root.AddComponent<LeftRightButtons>();

    auto make = [&](const char* name, int dir) -> AxisButton& {
        GameObject& o = scene.CreateObject(name, &root);
        auto& r = o.AddComponent<RectTransform>();
        // Anchor and pivot share the same x, so each button lies flush with its own end of the
        // root and exactly `gap` stays free between them.
        r.SetAnchor({dir < 0 ? 0.0f : 1.0f, 0.5f});
        r.pivot = {dir < 0 ? 0.0f : 1.0f, 0.5f};
        r.sizeDelta = {buttonSize, buttonSize};
        auto& img = o.AddComponent<Image>();
        img.sprite = ControlSprites::Arrow(dir);
        img.color = kControlColor;
        o.AddComponent<Button>();
        auto& axis = o.AddComponent<AxisButton>();
        axis.value = static_cast<float>(dir);
        return axis;
    };
    pair.left = &make("Left", -1);
    pair.right = &make("Right", 1);
    return root;
}

GameObject& CreateSteeringWheel(Scene& scene, GameObject& parent, float diameter) {
    GameObject& o = scene.CreateObject("SteeringWheel", &parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetAnchor({0.0f, 0.0f});
    // Half the diameter puts a centred pivot one margin clear of the corner: 40 + 280 / 2 = 180 by
    // default.
    rt.anchoredPosition = {kMargin + diameter * 0.5f, kMargin + diameter * 0.5f};
    rt.sizeDelta = {diameter, diameter};
    auto& img = o.AddComponent<Image>();
    img.sprite = ControlSprites::Wheel();
    img.color = kControlColor;
    o.AddComponent<SteeringWheel>();
    return o;
}

}  // namespace gh
