#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "app/game_systems.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/virtual_axes.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/car_user_control.h"
#include "scenes/sandbox.h"
#include "support/test_engine.h"

namespace gh {

/// A Sandbox loaded in a headless engine with input, UI and (silent) audio, and fingers
/// that go in through the platform's entry points. `controller` < 0 leaves the
/// preference unset.
struct SandboxRun {
    explicit SandboxRun(int controller = 0, const std::string& scene = "Sandbox",
                        glm::ivec2 screen = {1280, 720})
        : input(Installed<Input>()), ui(Installed<UiSystem>()) {
        ui.setScreenSize(screen.x, screen.y);
        if (controller >= 0) t.prefs().SetInt("Controller", controller);
        for (auto& entry : SandboxScenes()) t.engine().addExtraScene(entry);
        t.engine().LoadSceneNow(scene);
        t.Frames(1);
    }

    /// The game's own services, as a run has them.
    template <class T>
    T& Installed() {
        InstallGameSystems(t.engine());
        return *t.engine().system<T>();
    }

    Scene& scene() { return t.scene(); }
    GameObject& Get(const std::string& name) {
        GameObject* o = scene().FindIncludingInactive(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    GameObject& truck() { return *scene().FindWithTag("Player"); }
    CarController& car() { return *truck().GetComponent<CarController>(); }
    CarUserControl& driver() { return *truck().GetComponent<CarUserControl>(); }

    /// Centre of a UI element in window pixels, by a fresh layout.
    glm::vec2 Centre(GameObject& o) {
        ui.Raycast({-1, -1});
        auto* rt = o.GetComponent<RectTransform>();
        return rt->LocalToScreen(rt->rect().center());
    }
    void Down(int64_t finger, glm::vec2 px) { input.OnPointerDown(finger, px); }
    void Move(int64_t finger, glm::vec2 px) { input.OnPointerMove(finger, px); }
    void Up(int64_t finger, glm::vec2 px) { input.OnPointerUp(finger, px); }
    void Tap(GameObject& o) {
        const glm::vec2 c = Centre(o);
        Down(99, c);
        t.Frames(1);
        Up(99, c);
        t.Frames(1);
    }
    void Seconds(float s) { t.Seconds(s); }

    TestEngine t;
    Input& input;
    UiSystem& ui;
};

}  // namespace gh
