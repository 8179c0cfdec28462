/*
 * Draws hand-built lists of UI quads through the renderer and checks the pixels read back, along
 * with the number of draw calls. Each test fills a UiDrawList from Quad and Solid, passes it to
 * Draw, and samples places chosen so that a wrong texture, fill, shape or stale upload shows as a
 * different colour. The draw counts tell which quads were batched together and which needed a draw
 * of their own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "support/gl_fixture.h"

namespace gh {
namespace {

// UI quads drawn over a cleared frame (no camera), read back pixel by pixel.
class UiPassTest : public GlTest {
protected:
    // The engine frame runs first and leaves a cleared picture, because the scene is empty; the
    // list is then drawn on top. Pixels are read before Present, since a back buffer's contents
    // are undefined after a swap. The renderer lives on between calls, so its cached textures
    // carry over from one Draw to the next.
    ImageData Draw(const UiDrawList& list) {
        test().EmptyScene();
        platform().PumpEvents(engine());
        engine().Frame(TestEngine::kFrame);
        engine().system<Renderer>()->DrawUiList(list);
        ImageData img = platform().ReadPixels();
        platform().Present();
        return img;
    }
    // Corners are in pixels with y growing downwards, matching PixelAt. Fields not set here keep
    // the defaults of UiDrawCmd.
    static UiDrawCmd Quad(glm::vec2 min, glm::vec2 max, glm::vec4 color) {
        UiDrawCmd c;
        c.min = min;
        c.max = max;
        c.color = color;
        return c;
    }
    static bool Red(glm::ivec4 p) { return p.r > 200 && p.g < 60; }
    // Builds an opaque image of one colour, with four bytes per pixel. Each call makes a new
    // object, so two images of the same colour are still separate ones to the renderer.
    static ImagePtr Solid(int w, int h, glm::ivec3 rgb) {
        auto image = std::make_shared<ImageData>();
        image->width = w;
        image->height = h;
        for (int i = 0; i < w * h; ++i)
            image->rgba.insert(image->rgba.end(),
                               {uint8_t(rgb.r), uint8_t(rgb.g), uint8_t(rgb.b), 255});
        return image;
    }
    int uiDraws() { return engine().system<Renderer>()->stats().uiDrawCalls; }
};

TEST_F(UiPassTest, ImagesShareOneDrawWithoutReadingTheirNeighbours) {
    // Quads side by side, each its own small image, stretched: linear filtering at each
    // quad's rim must read its own edge, not the image packed next to it.
    const glm::ivec3 colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
    UiDrawList list;
    for (int i = 0; i < 4; ++i) {
        UiDrawCmd q = Quad({10.0f + 60 * i, 10}, {70.0f + 60 * i, 70}, {1, 1, 1, 1});
        q.image = Solid(3, 2, colours[i]);
        list.cmds.push_back(q);
    }
    list.cmds.push_back(Quad({10, 90}, {250, 110}, {1, 1, 1, 1}));  // plain colour
    ImageData img = Draw(list);
    EXPECT_EQ(uiDraws(), 1);
    // Quad i spans x from 10 + 60i up to 70 + 60i, so its first and last columns are sampled as
    // well as its middle. Three texels stretched over 60 pixels put the first pixel's centre 0.025
    // texels from the image's edge, well within the half texel where linear filtering reaches past
    // it.
    for (int i = 0; i < 4; ++i)
        for (int x : {10 + 60 * i, 40 + 60 * i, 69 + 60 * i})
            for (int y : {10, 69}) {
                SCOPED_TRACE(testing::Message() << "quad " << i << " at " << x << "," << y);
                EXPECT_EQ(glm::ivec3(PixelAt(img, x, y)), colours[i]);
            }
    EXPECT_EQ(glm::ivec3(PixelAt(img, 130, 100)), glm::ivec3(255));
}

TEST_F(UiPassTest, LargeImagesAndCoordinatesPastTheEdgeKeepTheirOwnTexture) {
    UiDrawList list;
    UiDrawCmd wide = Quad({0, 0}, {100, 50}, {1, 1, 1, 1});
    wide.image = Solid(1100, 4, {255, 0, 0});
    list.cmds.push_back(wide);
    // Coordinates past the image clamp to its edge, as on a texture of its own.
    UiDrawCmd past = Quad({0, 60}, {100, 110}, {1, 1, 1, 1});
    past.image = Solid(2, 2, {0, 255, 0});
    // Pixel (2, 62), checked below, sits near the quad's left edge, where the horizontal
    // coordinate is close to -1. It comes out green only if the lookup clamps to this image.
    past.uv = {-1, -1, 2, 2};
    list.cmds.push_back(past);
    list.cmds.push_back(Quad({0, 120}, {100, 170}, {0, 0, 1, 1}));
    ImageData img = Draw(list);
    // Three quads, three draws: neither image shares a draw with its neighbours in the list.
    EXPECT_EQ(uiDraws(), 3);
    EXPECT_EQ(glm::ivec3(PixelAt(img, 50, 25)), glm::ivec3(255, 0, 0));
    EXPECT_EQ(glm::ivec3(PixelAt(img, 2, 62)), glm::ivec3(0, 255, 0));
    EXPECT_EQ(glm::ivec3(PixelAt(img, 50, 145)), glm::ivec3(0, 0, 255));
}

TEST_F(UiPassTest, AFullAtlasStartsOverWithTheImagesInUse) {
    // Each frame brings a new large image beside the last one: a few frames fill the atlas,
    // and every frame still shows both in their colours.
    ImagePtr previous = Solid(1000, 1000, {255, 0, 0});
    // Each image is shown in two successive frames, first as next and then as previous, so one
    // already uploaded has to survive the atlas starting over. Colours alternate between green on
    // even frames and red on odd ones, which makes the two quads differ in every frame and exposes
    // a mix-up between them.
    for (int frame = 0; frame < 8; ++frame) {
        ImagePtr next =
            Solid(1000, 1000, frame % 2 ? glm::ivec3(255, 0, 0) : glm::ivec3(0, 255, 0));
        UiDrawList list;
        UiDrawCmd a = Quad({0, 0}, {100, 100}, {1, 1, 1, 1});
        a.image = previous;
        UiDrawCmd b = Quad({120, 0}, {220, 100}, {1, 1, 1, 1});
        b.image = next;
        list.cmds = {a, b};
        ImageData img = Draw(list);
        SCOPED_TRACE(frame);
        EXPECT_EQ(glm::ivec3(PixelAt(img, 50, 50)),
                  glm::ivec3(previous->rgba[0], previous->rgba[1], 0));
        EXPECT_EQ(glm::ivec3(PixelAt(img, 170, 50)), glm::ivec3(next->rgba[0], next->rgba[1], 0));
        // A single draw means both images are in the same texture, even in a frame where the atlas
        // was restarted.
        EXPECT_EQ(uiDraws(), 1);
        previous = next;
    }
}

TEST_F(UiPassTest, FillsShowTheirShareFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        glm::ivec2 shown, hidden;  // pixels in a 100x100 quad at (100, 40)
    } cases[] = {
        {FillMethod::Horizontal, 0, true, {120, 90}, {180, 90}},
        {FillMethod::Horizontal, 1, true, {180, 90}, {120, 90}},
        {FillMethod::Vertical, 0, true, {150, 130}, {150, 50}},
        {FillMethod::Vertical, 1, true, {150, 50}, {150, 130}},
        // Radial from the top, a quarter clockwise: the upper right is shown.
        {FillMethod::Radial360, 2, true, {170, 60}, {130, 60}},
        {FillMethod::Radial360, 2, false, {130, 60}, {170, 60}},
    };
    for (const Case& c : cases) {
        UiDrawList list;
        UiDrawCmd q = Quad({100, 40}, {200, 140}, {1, 0, 0, 1});
        q.fill = c.method;
        q.fillOrigin = c.origin;
        q.fillClockwise = c.clockwise;
        // Half a fill cuts the quad at x 150 or y 90. Origin 0 keeps the left or the bottom half
        // and origin 1 the opposite one; (150, 130) is in the bottom half because y grows
        // downwards. A quarter of the radial fill is 90 degrees about the centre (150, 90), enough
        // to hold just one of the two sampled pixels.
        q.fillAmount = c.method == FillMethod::Radial360 ? 0.25f : 0.5f;
        list.cmds.push_back(q);
        ImageData img = Draw(list);
        SCOPED_TRACE(testing::Message() << int(c.method) << " origin " << c.origin);
        EXPECT_TRUE(Red(PixelAt(img, c.shown.x, c.shown.y)));
        EXPECT_FALSE(Red(PixelAt(img, c.hidden.x, c.hidden.y)));
    }
}

TEST_F(UiPassTest, RoundedCornersRotationAndZeroFill) {
    UiDrawList list;
    UiDrawCmd round = Quad({20, 20}, {120, 80}, {1, 0, 0, 1});
    // The corner's arc is centred on (40, 40). Pixel (22, 22) is about 25 pixels from there,
    // beyond the radius of 20, so it is cut, while (70, 22) lies along the straight part of the
    // top edge.
    round.cornerRadius = 20;
    list.cmds.push_back(round);
    // A bar turned 90 degrees about its centre stands upright.
    UiDrawCmd bar = Quad({160, 85}, {260, 95}, {1, 0, 0, 1});
    bar.rotationDeg = 90;
    // The pivot is given in screen pixels, not as a fraction of the quad. Turned about it, the 100
    // by 10 bar covers x 205 to 215 and y 40 to 140, so (210, 50) becomes red and (170, 90),
    // inside the unturned bar, doesn't.
    bar.pivot = {210, 90};
    list.cmds.push_back(bar);
    UiDrawCmd empty = Quad({0, 150}, {320, 180}, {1, 0, 0, 1});
    empty.fill = FillMethod::Horizontal;
    empty.fillAmount = 0.0f;
    list.cmds.push_back(empty);
    ImageData img = Draw(list);
    Keep(img, "ui_shapes");
    EXPECT_FALSE(Red(PixelAt(img, 22, 22))) << "corner cut";
    EXPECT_TRUE(Red(PixelAt(img, 70, 22))) << "edge middle kept";
    EXPECT_TRUE(Red(PixelAt(img, 210, 50)));
    EXPECT_FALSE(Red(PixelAt(img, 170, 90)));
    EXPECT_FALSE(Red(PixelAt(img, 100, 165)));
}

TEST_F(UiPassTest, ImageIsUploadedAgainWhenItsVersionChanges) {
    auto image = std::make_shared<ImageData>();
    image->width = image->height = 2;
    image->rgba.assign(16, 0);
    // Repaints the pixels in place and leaves the version alone. The draw command refers to this
    // same image, so the list needn't be rebuilt between draws.
    auto paint = [&](uint8_t r, uint8_t g) {
        for (int i = 0; i < 4; ++i) {
            image->rgba[i * 4] = r;
            image->rgba[i * 4 + 1] = g;
            image->rgba[i * 4 + 3] = 255;
        }
    };
    paint(255, 0);
    UiDrawList list;
    UiDrawCmd q = Quad({0, 0}, {64, 64}, {1, 1, 1, 1});
    q.image = image;
    list.cmds.push_back(q);
    EXPECT_TRUE(Red(PixelAt(Draw(list), 32, 32)));
    paint(0, 255);
    EXPECT_TRUE(Red(PixelAt(Draw(list), 32, 32))) << "same version: the cached texture";
    // Raising the version is what makes the renderer take up the new pixels; code that edits an
    // image in place has to do this or the old picture stays on screen.
    ++image->version;
    glm::ivec4 p = PixelAt(Draw(list), 32, 32);
    EXPECT_GT(p.g, 200);
    EXPECT_LT(p.r, 60);
}

}  // namespace
}  // namespace gh
