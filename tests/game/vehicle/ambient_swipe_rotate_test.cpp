#include "game/vehicle/ambient_swipe_rotate.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "engine/ui/button.h"
#include "support/ui_fixture.h"

namespace gh {
namespace {

// A garage: the camera 10 m back looking at a truck in the middle of the screen.
struct Turntable : UiFixture {
    Turntable() {
        GameObject& cam = t.scene().CreateObject("Main Camera");
        cam.transform().setPosition({0, 1, -10});
        cam.AddComponent<Camera>();
        GameObject& truck = t.scene().CreateObject("Truck");
        truck.AddComponent<MeshRenderer>(MakeBox({2.5f, 3, 7}), std::make_shared<Material>());
        spin = &truck.AddComponent<SwipeRotate>();
        Frame();
    }
    float Yaw() const {
        const float y = spin->transform().eulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
    // Presses at `at`, drags `dx` pixels right over the next frame, and lifts.
    void Swipe(int64_t id, glm::vec2 at, float dx) {
        Down(id, at);
        Frame();
        if (id == kMousePointer)
            input.OnMouseMotion(dx, 0);
        else
            Move(id, at + glm::vec2(dx, 0));
        Frame();
        Up(id, at + glm::vec2(dx, 0));
        Frame();
    }
    SwipeRotate* spin;
    const glm::vec2 middle{640, 360};
};

TEST(SwipeRotate, DraggingAcrossTheObjectTurnsItAboutItsUpAxis) {
    for (int64_t pointer : {kMousePointer, int64_t{7}}) {
        SCOPED_TRACE(pointer);
        Turntable g;
        g.Swipe(pointer, g.middle, 50.0f);
        // 50 px is 5 units of "Mouse X": -(5 × 100 × 0.017453292) degrees.
        EXPECT_NEAR(g.Yaw(), -8.726646f, 1e-3f);
        EXPECT_FALSE(g.spin->dragging());
    }
}

TEST(SwipeRotate, OnlyAPressOnTheObjectAndNotOnTheUiStartsADrag) {
    Turntable g;
    g.Swipe(kMousePointer, {40, 40}, 50.0f);  // a corner of the screen: sky
    EXPECT_NEAR(g.Yaw(), 0.0f, 1e-4f);

    GameObject& buy = g.Box("Buy", {0.5f, 0.5f}, {0, 0}, {200, 120});
    buy.AddComponent<Button>();
    g.Frame();
    g.Swipe(7, g.middle, 50.0f);  // the button sits over the truck and takes the finger
    EXPECT_NEAR(g.Yaw(), 0.0f, 1e-4f);

    buy.SetActive(false);
    g.Swipe(7, g.middle, -50.0f);
    EXPECT_NEAR(g.Yaw(), 8.726646f, 1e-3f);

    // After the lift, pointer movement alone turns nothing.
    g.input.OnMouseMotion(80, 0);
    g.Frame();
    EXPECT_NEAR(g.Yaw(), 8.726646f, 1e-3f);
}

}  // namespace
}  // namespace gh
