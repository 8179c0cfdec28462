/*
 * Checks the flat list of draw commands that a tree of UI objects turns into: which elements
 * appear, in what order, and with which colour, fill and image. Tests build boxes under the
 * fixture's canvas, change a component or an object and call Draw again, so each change has to
 * show in the next list. A box carries an Image and so normally gives one command. Text is the
 * exception to the default setup, since it only yields commands once the engine is no longer
 * headless.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "support/ui_fixture.h"

namespace gh {
namespace {

TEST(UiDrawList, GroupsMultiplyAlphaAndHiddenThingsAreSkipped) {
    UiFixture f;
    GameObject& outer = f.Box("Outer", {0.5f, 0.5f}, {0, 0}, {300, 300});
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& inner = f.Box("Inner", {0.5f, 0.5f}, {0, 0}, {200, 200}, &outer);
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& leaf = f.Box("Leaf", {0.5f, 0.5f}, {0, 0}, {100, 100}, &inner);
    leaf.GetComponent<Image>()->color = {1, 0, 0, 0.8f};
    GameObject& own = f.Box("Own", {0.5f, 0.5f}, {0, 0}, {50, 50}, &inner);
    // This group leaves out the alpha of Outer and Inner, so Own keeps its full alpha although it
    // sits below both.
    own.AddComponent<CanvasGroup>().ignoreParentGroups = true;

    UiDrawList list = f.Draw();
    ASSERT_EQ(list.cmds.size(), 4u);  // parents before children, siblings in order
    // Group alphas multiply down the tree and then with the element's own colour: Outer 0.5, Inner
    // 0.5 * 0.5 = 0.25, Leaf 0.25 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(list.cmds[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(list.cmds[1].color.a, 0.25f);
    EXPECT_FLOAT_EQ(list.cmds[2].color.a, 0.2f);
    EXPECT_FLOAT_EQ(list.cmds[3].color.a, 1.0f);

    inner.GetComponent<CanvasGroup>()->alpha = 0.0f;  // fully transparent: nothing to draw
    // Inner and Leaf vanish, but Own ignores its parent groups and stays, which leaves Outer and
    // Own.
    EXPECT_EQ(f.Draw().cmds.size(), 2u);
    inner.GetComponent<CanvasGroup>()->alpha = 1.0f;
    inner.SetActive(false);
    // Deactivating is stronger than alpha 0: it takes the whole subtree, Own included, so only
    // Outer is left.
    EXPECT_EQ(f.Draw().cmds.size(), 1u);
}

TEST(UiDrawList, CanvasesDrawInSortOrder) {
    UiFixture f;
    f.Box("Back", {0.5f, 0.5f}, {0, 0}, {10, 10});
    GameObject& top = f.t.scene().CreateObject("Overlay");
    top.AddComponent<Canvas>().sortOrder = 5;
    f.Box("Front", {0.5f, 0.5f}, {0, 0}, {10, 10}, &top).GetComponent<Image>()->color = {0, 1, 0,
                                                                                         1};
    f.canvas->sortOrder = 10;  // the first canvas now goes on top
    UiDrawList list = f.Draw();
    // Overlay has a canvas but no Image, so it adds no command itself. The two are Front, at order
    // 5, and then Back, at order 10.
    ASSERT_EQ(list.cmds.size(), 2u);
    EXPECT_EQ(list.cmds[0].color, glm::vec4(0, 1, 0, 1));
}

TEST(UiDrawList, CanvasesComeAndGoWithTheirObjects) {
    UiFixture f;
    f.Box("Back", {0.5f, 0.5f}, {0, 0}, {10, 10});
    // A canvas inside another is part of its tree, not a second root.
    GameObject& nested = f.Box("Nested", {0.5f, 0.5f}, {0, 0}, {10, 10});
    nested.AddComponent<Canvas>();
    // At equal sort order the persistent scene's canvas goes after the active scene's.
    GameObject& kept = f.t.engine().persistentScene().CreateObject("Kept");
    kept.AddComponent<RectTransform>();
    kept.AddComponent<Canvas>();
    kept.AddComponent<Image>().color = {0, 0, 1, 1};
    // Draws anew on each call, so every check below sees the state as it is at that moment.
    auto colours = [&] {
        std::vector<glm::vec4> out;
        for (const UiDrawCmd& c : f.Draw().cmds) out.push_back(c.color);
        return out;
    };
    const glm::vec4 white(1), blue(0, 0, 1, 1);
    EXPECT_EQ(colours(), (std::vector<glm::vec4>{white, white, blue}));
    f.canvas->gameObject().SetActive(false);
    // Nested goes too, since it hangs below the canvas object that was switched off.
    EXPECT_EQ(colours(), (std::vector<glm::vec4>{blue}));
    f.canvas->gameObject().SetActive(true);
    kept.GetComponent<Canvas>()->setEnabled(false);
    // Only the Canvas is disabled; the Image on the same object is still enabled but has no canvas
    // left to draw it.
    EXPECT_EQ(colours(), (std::vector<glm::vec4>{white, white}));
    kept.GetComponent<Canvas>()->setEnabled(true);
    f.canvas->sortOrder = 1;
    EXPECT_EQ(colours(), (std::vector<glm::vec4>{blue, white, white}));
    f.canvas->gameObject().Destroy();
    EXPECT_EQ(colours(), (std::vector<glm::vec4>{blue}));
}

TEST(UiDrawList, FillsReachTheDrawCommands) {
    // `drawn` says whether a command is expected at all, and `expected` is the fill amount that
    // command should carry.
    struct Case {
        FillMethod method;
        float amount;
        int origin;
        bool clockwise;
        bool drawn;
        float expected;
    };
    // The cases include an amount above 1, which is clamped to 1, and two with amount 0: a
    // horizontal fill then yields no command, while None ignores the amount and still draws the
    // whole element.
    for (Case c : {Case{FillMethod::Horizontal, 0.25f, 1, true, true, 0.25f},
                   Case{FillMethod::Radial360, 0.6f, 2, false, true, 0.6f},
                   Case{FillMethod::Radial360, 1.7f, 0, true, true, 1.0f},
                   Case{FillMethod::Horizontal, 0.0f, 0, true, false, 0.0f},
                   Case{FillMethod::None, 0.0f, 0, true, true, 0.0f}}) {
        UiFixture f;
        Image& img = *f.Box("Gauge", {0.5f, 0.5f}, {0, 0}, {200, 40}).GetComponent<Image>();
        img.fillMethod = c.method;
        img.fillAmount = c.amount;
        img.fillOrigin = c.origin;
        img.fillClockwise = c.clockwise;
        UiDrawList list = f.Draw();
        ASSERT_EQ(list.cmds.size(), c.drawn ? 1u : 0u) << int(c.method) << " " << c.amount;
        if (!c.drawn) continue;
        EXPECT_EQ(list.cmds[0].fill, c.method);
        EXPECT_FLOAT_EQ(list.cmds[0].fillAmount, c.expected);
        EXPECT_EQ(list.cmds[0].fillOrigin, c.origin);
        EXPECT_EQ(list.cmds[0].fillClockwise, c.clockwise);
        // The quad is the whole element; the renderer cuts the fill out of it.
        EXPECT_FLOAT_EQ(list.cmds[0].max.x - list.cmds[0].min.x, 200.0f);
    }
}

// Adds a text element whose box draws nothing: the Image that comes with the box is disabled, so
// any command in the list comes from the Text.
Text& Label(UiFixture& f, const std::string& s) {
    GameObject& o = f.Box("Label", {0.5f, 0.5f}, {0, 0}, {600, 100});
    o.GetComponent<Image>()->setEnabled(false);
    auto& text = o.AddComponent<Text>();
    text.text = s;
    text.fontSize = 40;
    return text;
}

TEST(UiText, HeadlessKeepsTheStringAndDrawsNothing) {
    UiFixture f;
    // The outline is set as well, because it would otherwise be a second source of commands.
    Label(f, "Speed 42").outlineWidth = 2;
    EXPECT_TRUE(f.Draw().cmds.empty());
}

// Text is rasterised at its on-screen size: taller glyphs on a bigger window, not a
// stretched small texture.
TEST(UiText, RasterisedAtFinalPixelSizeCachedAndOutlinedBehind) {
    float heights[2];
    int i = 0;
    for (glm::ivec2 screen : {glm::ivec2{1280, 720}, glm::ivec2{2400, 1080}}) {
        UiFixture f(screen);
        f.t.engine().headless = false;
        // Scaling by height alone makes the second window 1080 / 720 = 1.5 times the first; its
        // width would give 1.875.
        f.canvas->matchWidthOrHeight = 1.0f;
        Text& text = Label(f, "Speed 42");
        UiDrawList first = f.Draw();
        ASSERT_EQ(first.cmds.size(), 1u);
        const UiDrawCmd& cmd = first.cmds[0];
        ASSERT_TRUE(cmd.image);
        // The quad is exactly as large as the image, so one image pixel covers one screen pixel.
        EXPECT_EQ(cmd.max - cmd.min, glm::vec2(cmd.image->width, cmd.image->height));
        heights[i++] = static_cast<float>(cmd.image->height);
        EXPECT_EQ(f.Draw().cmds[0].image, cmd.image);  // cached

        // Centred in its box.
        const float boxCenter = screen.x * 0.5f;
        EXPECT_NEAR((cmd.min.x + cmd.max.x) * 0.5f, boxCenter, 1.0f);

        text.outlineWidth = 2;
        text.outlineColor = {0, 0, 0, 1};
        text.color = {1, 1, 0, 1};
        UiDrawList outlined = f.Draw();
        ASSERT_EQ(outlined.cmds.size(), 2u);
        // The outline comes first in the list and so lies behind the text. Its image is wider
        // because it reaches past the glyphs.
        EXPECT_EQ(outlined.cmds[0].color, glm::vec4(0, 0, 0, 1));
        EXPECT_GT(outlined.cmds[0].image->width, outlined.cmds[1].image->width);
        EXPECT_EQ(outlined.cmds[1].color, glm::vec4(1, 1, 0, 1));
    }
    // The tolerance leaves room for heights being rounded to whole pixels.
    EXPECT_NEAR(heights[1] / heights[0], 1.5f, 0.1f);
}

}  // namespace
}  // namespace gh
