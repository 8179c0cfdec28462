#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/palette.h"
#include "engine/render/renderer.h"
#include "engine/render/static_merge.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "support/gl_fixture.h"

namespace gh {
namespace {

class RendererTest : public GlTest {
protected:
    /// Ground, a red box in the middle, a sun from the upper left, a camera looking down at it.
    void BuildScene() {
        Scene& s = test().EmptyScene();
        GameObject& ground = s.CreateObject("Ground");
        ground.AddComponent<MeshRenderer>(MakePlane(60, 60), MakeMaterial(palette::kGrass));
        GameObject& box = s.CreateObject("Box");
        box.transform().localPosition = {0, 1, 0};
        box.AddComponent<MeshRenderer>(MakeBox({2, 2, 2}), MakeMaterial(palette::kPaintRed));
        GameObject& sun = s.CreateObject("Sun");
        sun.transform().setEulerAngles({50, -30, 0});
        sun.AddComponent<Light>();
        GameObject& cam = s.CreateObject("Camera");
        cam.transform().localPosition = {0, 5, -9};
        cam.transform().setEulerAngles({25, 0, 0});
        camera = &cam.AddComponent<Camera>();
    }
    Renderer& renderer() { return *engine().system<Renderer>(); }
    Camera* camera = nullptr;
};

TEST_F(RendererTest, DrawsSkyGroundAndBox) {
    BuildScene();
    ImageData img = Frame();
    Keep(img, "render_basic");
    ASSERT_EQ(img.width, kWidth);
    EXPECT_GT(DistinctColours(img), 20u);
    glm::ivec4 sky = PixelAt(img, kWidth / 2, 3);
    EXPECT_GT(sky.b, sky.r) << "sky at the top";
    glm::ivec4 box = PixelAt(img, kWidth / 2, kHeight / 2);
    EXPECT_GT(box.r, box.g + 40) << "red box in the middle";
    glm::ivec4 ground = PixelAt(img, 10, kHeight - 5);
    EXPECT_GT(ground.g, ground.b) << "grass at the bottom";
    EXPECT_EQ(renderer().stats().instances, 2);
}

TEST_F(RendererTest, ShadowsOnlyAtTheHighSettingWithShadowsOn) {
    BuildScene();
    struct Case {
        int level;
        bool shadows;
        bool pass;
    } cases[] = {{1, true, true}, {1, false, false}, {0, true, false}, {0, false, false}};
    for (const Case& c : cases) {
        engine().quality.level = c.level;
        engine().quality.shadows = c.shadows;
        Frame();
        EXPECT_EQ(renderer().stats().shadowPass, c.pass) << c.level << " " << c.shadows;
    }
    // The shadow falls on the ground away from the sun: darker there with shadows than without.
    engine().quality = {1, true};
    ImageData lit = Frame();
    Keep(lit, "render_shadow");
    engine().quality = {0, false};
    ImageData flat = Frame();
    Keep(flat, "render_noshadow");
    int darker = 0;
    for (int y = kHeight / 2; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (PixelAt(lit, x, y).g + 25 < PixelAt(flat, x, y).g) ++darker;
    EXPECT_GT(darker, 100) << "a visible shadow";
}

TEST_F(RendererTest, CullsWhatIsOutOfViewAndBatchesSharedMeshes) {
    BuildScene();
    Scene& s = engine().activeScene();
    MeshPtr mesh = MakeBox({0.5f, 0.5f, 0.5f});
    MaterialPtr mat = MakeMaterial(palette::kPaintBlue);
    for (int i = 0; i < 50; ++i) {
        GameObject& o = s.CreateObject("Crate");
        o.transform().localPosition = {(i % 10) - 5.0f, 0.25f, (i / 10) * 1.0f};
        o.AddComponent<MeshRenderer>(mesh, mat);
    }
    GameObject& behind = s.CreateObject("Behind");
    behind.transform().localPosition = {0, 5, -40};
    behind.AddComponent<MeshRenderer>(mesh, mat);
    engine().quality = {0, false};
    Frame();
    EXPECT_EQ(renderer().stats().culled, 1);
    EXPECT_EQ(renderer().stats().instances, 52);
    EXPECT_LE(renderer().stats().drawCalls, 5) << "50 crates in one draw";
}

TEST_F(RendererTest, MergedStaticMeshesLookTheSameInFewerDraws) {
    BuildScene();
    Scene& s = engine().activeScene();
    GameObject& town = s.CreateObject("Town");
    town.transform().localPosition = {1, 0, 2};
    town.transform().setEulerAngles({0, 30, 0});
    MaterialPtr a = MakeMaterial(palette::kPaintBlue), b = MakeMaterial(palette::kPaintYellow);
    for (int i = 0; i < 6; ++i) {
        GameObject& o = s.CreateObject("Part", &town);
        o.transform().localPosition = {i * 1.2f - 3.0f, 0.5f, 0};
        o.transform().localScale = {1, 1 + i * 0.3f, 1};
        o.AddComponent<MeshRenderer>(i % 2 ? MakeBox() : MakeCylinder(), i % 3 ? a : b);
    }
    engine().quality = {1, true};
    ImageData before = Frame();
    int drawsBefore = renderer().stats().drawCalls;
    EXPECT_EQ(MergeStaticMeshes(town), 6);
    ImageData after = Frame();
    Keep(after, "render_merged");
    EXPECT_LT(renderer().stats().drawCalls, drawsBefore);
    int differ = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            glm::ivec4 d = glm::abs(PixelAt(before, x, y) - PixelAt(after, x, y));
            if (d.r + d.g + d.b > 12) ++differ;
        }
    EXPECT_LT(differ, kWidth * kHeight / 500) << "the same picture";
}

TEST_F(RendererTest, HidesWhatIsInactiveOrDisabledAndFollowsTheMainCamera) {
    BuildScene();
    GameObject* box = engine().activeScene().Find("Box");
    box->SetActive(false);
    Frame();
    EXPECT_EQ(renderer().stats().instances, 1);
    box->SetActive(true);
    box->GetComponent<MeshRenderer>()->setEnabled(false);
    Frame();
    EXPECT_EQ(renderer().stats().instances, 1);
    // A second camera of higher depth, looking away at the sky only.
    GameObject& up = engine().activeScene().CreateObject("SkyCam");
    up.transform().localPosition = {0, 50, 0};
    up.transform().setEulerAngles({-89, 0, 0});
    up.AddComponent<Camera>().depth = 5;
    ImageData img = Frame();
    EXPECT_EQ(renderer().stats().instances, 0);
    glm::ivec4 c = PixelAt(img, kWidth / 2, kHeight / 2);
    EXPECT_GT(c.b, c.r);
}

TEST_F(RendererTest, DrawsTheUiOverTheScene) {
    engine().addSystem(std::make_unique<UiSystem>(engine()));
    BuildScene();
    Scene& s = engine().activeScene();
    GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().Stretch();
    // A white pedal in the bottom-right corner and a caption across the top.
    GameObject& pedal = s.CreateObject("Pedal", &canvas);
    auto& rt = pedal.AddComponent<RectTransform>();
    rt.SetAnchor({1, 0});
    rt.pivot = {1, 0};
    rt.sizeDelta = {200, 200};
    pedal.AddComponent<Image>().color = {1, 1, 1, 1};
    GameObject& caption = s.CreateObject("Caption", &canvas);
    auto& ct = caption.AddComponent<RectTransform>();
    ct.SetAnchor({0.5f, 1});
    ct.pivot = {0.5f, 1};
    ct.sizeDelta = {1000, 120};
    auto& text = caption.AddComponent<Text>();
    text.text = "GRAVEL 0123";
    text.fontSize = 96;
    text.color = {1, 0.8f, 0, 1};
    ImageData img = Frame();
    Keep(img, "render_ui");
    EXPECT_GE(renderer().stats().uiQuads, 2);
    glm::ivec4 corner = PixelAt(img, kWidth - 10, kHeight - 10);
    EXPECT_GT(corner.r + corner.g + corner.b, 740) << "pedal drawn over the ground";
    int yellow = 0;
    for (int y = 0; y < kHeight / 6; ++y)
        for (int x = 0; x < kWidth; ++x) {
            glm::ivec4 p = PixelAt(img, x, y);
            if (p.r > 200 && p.g > 150 && p.b < 80) ++yellow;
        }
    EXPECT_GT(yellow, 50) << "caption glyphs";
}

TEST_F(RendererTest, NoCameraClearsAndStillPresents) {
    test().EmptyScene();
    ImageData img = Frame();
    EXPECT_EQ(DistinctColours(img), 1u);
    EXPECT_EQ(renderer().stats().instances, 0);
}

}  // namespace
}  // namespace gh
