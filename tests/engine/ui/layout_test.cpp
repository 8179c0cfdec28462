#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "support/ui_fixture.h"

namespace gh {
namespace {

void ExpectNear(glm::vec2 a, glm::vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
}

TEST(UiLayout, CanvasScalesByWidthHeightOrBlend) {
    struct Case {
        int w, h;
        float match, scale;
    };
    for (Case c : {Case{1280, 720, 0.5f, 1.0f}, Case{2400, 1080, 0.0f, 1.875f},
                   Case{2400, 1080, 1.0f, 1.5f}, Case{2400, 1080, 0.5f, std::sqrt(1.875f * 1.5f)},
                   Case{2560, 720, 0.5f, std::sqrt(2.0f)}, Case{0, 720, 0.5f, 1.0f}}) {
        Canvas canvas;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFor(c.w, c.h), c.scale, 1e-4f)
            << c.w << "x" << c.h << " m" << c.match;
    }
}

// Corner-anchored controls keep their distance to their corner in reference units, so on a
// wide phone they move apart instead of stretching.
TEST(UiLayout, AnchoredElementsAtTwoWindowSizes) {
    struct Case {
        glm::ivec2 screen;
        glm::vec2 pedalMin, pedalMax, badgeMin, badgeMax;
    };
    for (Case c : {Case{{1280, 720}, {40, 530}, {190, 680}, {1160, 20}, {1260, 70}},
                   Case{{2400, 1080}, {60, 795}, {285, 1020}, {2220, 30}, {2370, 105}}}) {
        UiFixture f(c.screen);
        f.canvas->matchWidthOrHeight = 1.0f;
        auto& pedal = *f.Box("Pedal", {0, 0}, {40, 40}, {150, 150}).GetComponent<RectTransform>();
        pedal.pivot = {0, 0};
        auto& badge = *f.Box("Badge", {1, 1}, {-20, -20}, {100, 50}).GetComponent<RectTransform>();
        badge.pivot = {1, 1};
        UiDrawList list = f.Draw();
        ASSERT_EQ(list.cmds.size(), 2u);
        ExpectNear(list.cmds[0].min, c.pedalMin, "pedal min");
        ExpectNear(list.cmds[0].max, c.pedalMax, "pedal max");
        ExpectNear(list.cmds[1].min, c.badgeMin, "badge min");
        ExpectNear(list.cmds[1].max, c.badgeMax, "badge max");
    }
}

TEST(UiLayout, ChildrenStretchInsideParentsAndFollowTheirRotationAndScale) {
    UiFixture f;
    GameObject& panel = f.Box("Panel", {0.5f, 0.5f}, {0, 0}, {400, 200});
    GameObject& inner = f.Box("Inner", {0, 0}, {0, 0}, {0, 0}, &panel);
    auto& irt = *inner.GetComponent<RectTransform>();
    irt.anchorMin = {0, 0};
    irt.anchorMax = {0.5f, 1};
    irt.sizeDelta = {-20, -20};  // 10 units inset on every side of the left half
    UiDrawList list = f.Draw();
    ExpectNear(list.cmds[1].min, {440 + 10, 260 + 10}, "inset min");
    ExpectNear(list.cmds[1].max, {640 - 10, 460 - 10}, "inset max");

    // A quarter turn counter-clockwise of the panel turns the child about the panel's pivot.
    panel.transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    panel.transform().localScale = glm::vec3(2.0f);
    list = f.Draw();
    EXPECT_NEAR(list.cmds[0].rotationDeg, -90.0f, 1e-3f);
    ExpectNear(list.cmds[0].pivot, {640, 360}, "panel pivot");
    ExpectNear(list.cmds[0].max - list.cmds[0].min, {800, 400}, "panel scaled size");
    EXPECT_NEAR(list.cmds[1].rotationDeg, -90.0f, 1e-3f);
    // The left half's centre, 100 units left of the panel's, ends up 200 px below it.
    auto* rt = inner.GetComponent<RectTransform>();
    ExpectNear(rt->LocalToScreen(rt->rect().center()), {640, 360 + 200}, "child centre");

    // Hit tests follow the turn: the tall rotated panel is hit above its centre, not beside it.
    EXPECT_EQ(f.ui.Raycast({640, 360 - 350}), &panel);
    EXPECT_EQ(f.ui.Raycast({640 + 350, 360}), nullptr);
}

}  // namespace
}  // namespace gh
