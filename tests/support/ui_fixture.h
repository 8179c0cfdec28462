#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/input/keyboard_driver.h"
#include "engine/input/virtual_axes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/test_engine.h"

namespace gh {

/// A headless engine with the input, UI and keyboard systems and one canvas, and fingers
/// that go through the platform's entry points (Input::OnPointer*).
class UiFixture {
public:
    explicit UiFixture(glm::ivec2 screen = {1280, 720})
        : input(t.engine().addSystem(std::make_unique<Input>())),
          ui(t.engine().addSystem(std::make_unique<UiSystem>(t.engine()))) {
        // The pedal names the tests' boxes use (the game passes its own).
        t.engine().addSystem(std::make_unique<KeyboardDriver>(
            KeyboardDriver::PedalNames{"Forward", "Backward"}));
        ui.setScreenSize(screen.x, screen.y);
        GameObject& root = t.EmptyScene().CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        canvas = &root.AddComponent<Canvas>();
    }

    /// A fixed-size element with an Image: `pos` is its centre's offset from `anchor`.
    GameObject& Box(const std::string& name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                    GameObject* parent = nullptr) {
        GameObject& o = t.scene().CreateObject(name, parent ? parent : &canvas->gameObject());
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetAnchor(anchor);
        rt.anchoredPosition = pos;
        rt.sizeDelta = size;
        o.AddComponent<Image>();
        return o;
    }

    /// The centre of an element on screen, by a fresh layout.
    glm::vec2 Center(GameObject& o) {
        ui.Raycast({-1, -1});  // lays out
        auto* rt = o.GetComponent<RectTransform>();
        return rt->LocalToScreen(rt->rect().center());
    }

    void Down(int64_t id, glm::vec2 px) { input.OnPointerDown(id, px); }
    void Move(int64_t id, glm::vec2 px) { input.OnPointerMove(id, px); }
    void Up(int64_t id, glm::vec2 px) { input.OnPointerUp(id, px); }
    void Frame(int n = 1) { t.Frames(n); }
    UiDrawList Draw() {
        UiDrawList list;
        ui.BuildDrawList(ui.screenSize().x, ui.screenSize().y, list);
        return list;
    }

    TestEngine t;
    Input& input;
    UiSystem& ui;
    Canvas* canvas = nullptr;
};

}  // namespace gh
