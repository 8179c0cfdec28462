#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/meshes/terrain.h"
#include "engine/render/color.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_settings.h"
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
        ground.AddComponent<MeshRenderer>(MakePlane(60, 60), MakeMaterial(color::Rgb(118, 160, 78)));
        GameObject& box = s.CreateObject("Box");
        box.transform().localPosition = {0, 1, 0};
        box.AddComponent<MeshRenderer>(MakeBox({2, 2, 2}), MakeMaterial(color::Rgb(200, 48, 40)));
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

TEST_F(RendererTest, PuffsInFrontOfTheCameraAreDrawnAndThoseBehindItAreNot) {
    BuildScene();
    const ImageData clear = Frame();
    // White puffs between the camera and the box, and as many behind the camera.
    GameObject& smoke = engine().activeScene().CreateObject("Smoke");
    auto& puffs = smoke.AddComponent<ParticleEmitter>();
    puffs.startColor = puffs.endColor = {1.0f, 1.0f, 1.0f, 0.9f};
    puffs.startSize = puffs.endSize = 1.5f;
    puffs.startVelocity = puffs.acceleration = glm::vec3(0.0f);
    puffs.velocityJitter = 0.0f;
    puffs.lifetime = 100.0f;
    puffs.EmitAt({0.0f, 2.0f, -4.0f}, 1);
    puffs.EmitAt({0.0f, 6.0f, -14.0f}, 1);
    Frame();
    const ImageData drawn = Frame();
    Keep(drawn, "render_puffs");
    const glm::vec3 at = camera->WorldToViewportPoint({0.0f, 2.0f, -4.0f}, float(kWidth) / kHeight);
    const glm::ivec4 before = PixelAt(clear, int(at.x * kWidth), int((1.0f - at.y) * kHeight));
    const glm::ivec4 after = PixelAt(drawn, int(at.x * kWidth), int((1.0f - at.y) * kHeight));
    EXPECT_GT(after.g, before.g + 60) << "the puff in front whitens the box behind it";
    EXPECT_EQ(PixelAt(drawn, 4, 4), PixelAt(clear, 4, 4)) << "nothing else changed";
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

TEST_F(RendererTest, AnOpenQuadCastsFromItsSunwardSideOrFromBothWhenTwoSided) {
    BuildScene();
    engine().quality = {1, true};
    // A 3 m quad out of view, 10 m up the sun's ray from a patch of ground that is in view.
    glm::vec3 ray = engine().activeScene().Find("Sun")->transform().forward();
    GameObject& quad = engine().activeScene().CreateObject("Quad");
    quad.transform().localPosition = glm::vec3(3, 0, -2) - ray * 10.0f;
    auto& mr = quad.AddComponent<MeshRenderer>(MakePlane(3, 3), MakeMaterial(color::Rgb(150, 156, 164)));
    quad.SetActive(false);
    ImageData open = Frame();
    quad.SetActive(true);
    struct Case {
        const char* name;
        bool faceDown;
        bool twoSided;
        bool shadow;
    } cases[] = {{"facing the sun", false, false, true},
                 {"turned away", true, false, false},
                 {"turned away, two-sided", true, true, true}};
    for (const Case& c : cases) {
        quad.transform().setEulerAngles({c.faceDown ? 180.0f : 0.0f, 0, 0});
        mr.material->doubleSided = c.twoSided;
        ImageData img = Frame();
        int darker = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (PixelAt(img, x, y).g + 25 < PixelAt(open, x, y).g) ++darker;
        EXPECT_EQ(darker > 100, c.shadow) << c.name << ": " << darker << " pixels darker";
    }
}

TEST_F(RendererTest, StillCastersAreCachedAndMoversDrawnEachFrame) {
    BuildScene();
    GameObject& far = engine().activeScene().CreateObject("Far");
    far.transform().localPosition = {-9, 1, 10};
    far.AddComponent<MeshRenderer>(MakeBox({2, 2, 2}), MakeMaterial(color::Rgb(200, 48, 40)));
    engine().quality = {1, true};
    GameObject* box = engine().activeScene().Find("Box");
    // Pixels of the ground in shadow, in `img` (and in `also`, when given).
    auto shadowed = [&](const ImageData& img, const ImageData& bare,
                        const ImageData* also = nullptr) {
        int n = 0;
        auto dark = [&](const ImageData& i, int x, int y) {
            return PixelAt(i, x, y).g + 25 < PixelAt(bare, x, y).g;
        };
        for (int y = kHeight / 2; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (dark(img, x, y) && (!also || dark(*also, x, y))) ++n;
        return n;
    };
    engine().quality = {0, false};
    ImageData bare = Frame();
    engine().quality = {1, true};
    ImageData first = Frame();
    EXPECT_TRUE(renderer().stats().shadowStillDrawn);
    EXPECT_GT(shadowed(first, bare), 100);
    ImageData again = Frame();
    EXPECT_FALSE(renderer().stats().shadowStillDrawn) << "nothing changed";
    EXPECT_EQ(renderer().stats().shadowCasters, 0);
    EXPECT_EQ(shadowed(again, bare), shadowed(first, bare)) << "the cached shadow is drawn";

    // The ground under the camera is compared filtered; the boxes, metres off, where a
    // texel of the map covers too few pixels for its steps to show, once.
    EXPECT_EQ(renderer().stats().filteredShadowReaders, 1);

    // Moving, the box leaves the cached layer (drawn again without it, once) and is drawn
    // every frame over a copy of it; its shadow goes with it and leaves none behind.
    const int before = shadowed(first, bare);
    box->transform().localPosition = {2, 1, 0};
    Frame();
    EXPECT_TRUE(renderer().stats().shadowStillDrawn);
    for (float x : {2.0f, 1.0f, 0.0f, 6.0f}) {
        box->transform().localPosition = {x, 1, 0};
        ImageData img = Frame();
        EXPECT_FALSE(renderer().stats().shadowStillDrawn) << x;
        EXPECT_EQ(renderer().stats().shadowCasters, 1) << x;
        EXPECT_GT(shadowed(img, bare), 100) << x;
        if (x == 6.0f) {
            EXPECT_LT(shadowed(img, bare, &first), before / 10) << "no shadow left where it was";
        }
    }
    box->transform().localPosition = {0, 1, 0};
    ImageData back = Frame();
    // Back in its place: the same shadow in the same place.
    EXPECT_EQ(shadowed(back, bare), before) << "shadow where the box is";
    EXPECT_EQ(shadowed(back, bare, &first), before) << "and in the same place";
    // Kept still, it joins the cached layer again.
    bool rejoined = false;
    for (int i = 0; i < 40; ++i) {
        Frame();
        rejoined = rejoined || renderer().stats().shadowStillDrawn;
    }
    EXPECT_TRUE(rejoined);
    EXPECT_EQ(renderer().stats().shadowCasters, 0);
    // Gone: the cached layer is drawn again without it.
    box->SetActive(false);
    ImageData gone = Frame();
    EXPECT_TRUE(renderer().stats().shadowStillDrawn);
    EXPECT_LT(shadowed(gone, bare), 20);
    // The camera going far away also redraws it.
    box->SetActive(true);
    Frame();
    camera->transform().localPosition = {0, 5, -300};
    Frame();
    EXPECT_TRUE(renderer().stats().shadowStillDrawn);
}

TEST_F(RendererTest, FarMeshesGiveWayToTheirCoarserStandIns) {
    Scene& s = test().EmptyScene();
    // Twelve triangles near, two far: the stand-in strays 0.1 m (times the object's scale).
    MeshPtr fine = MakeBox();
    fine->coarser = MakePlane(1, 1);
    fine->coarserError = 0.1f;
    GameObject& thing = s.CreateObject("Thing");
    thing.AddComponent<MeshRenderer>(fine, MakeMaterial(color::Rgb(40, 92, 176))).castShadows = false;
    GameObject& cam = s.CreateObject("Camera");
    cam.AddComponent<Camera>();
    // 180 pixels high over 60 degrees: 156 pixels a radian, so 0.1 m covers a pixel at 15.6 m.
    struct Case {
        float distance;
        int level;
        float scale;
        int triangles;
    } cases[] = {{5, 1, 1, 12}, {30, 1, 1, 2}, {10, 1, 1, 12}, {10, 0, 1, 2}, {40, 1, 4, 12}};
    for (const Case& c : cases) {
        thing.transform().localScale = glm::vec3(c.scale);
        // Distances are to the nearest face of its bounds.
        cam.transform().localPosition = {0, 0, -c.distance - 0.5f * c.scale};
        engine().quality = {c.level, false};
        Frame();
        EXPECT_EQ(renderer().stats().triangles, c.triangles)
            << c.distance << " m at level " << c.level << ", scale " << c.scale;
    }
    // Deep in fog there is no detail to keep: the last case goes coarse.
    auto& look = s.CreateObject("Look").AddComponent<RenderSettings>();
    look.fogStart = 10.0f;
    look.fogEnd = 35.0f;
    Frame();
    Frame();
    EXPECT_EQ(renderer().stats().triangles, 2);
    // But its outline still shows against the sky: ten times the error is too much.
    thing.transform().localScale = glm::vec3(40.0f);
    cam.transform().localPosition = {0, 0, -40.0f - 20.0f};
    Frame();
    EXPECT_EQ(renderer().stats().triangles, 12);
}

TEST_F(RendererTest, TheLowSettingDrawsTheViewSmallerAndStretchesIt) {
    BuildScene();
    struct Case {
        int level;
        float scale;
        int width;
    } cases[] = {
        {1, 0.75f, kWidth}, {0, 0.75f, kWidth * 3 / 4}, {0, 0.5f, kWidth / 2}, {0, 1.0f, kWidth}};
    for (const Case& c : cases) {
        engine().quality = {c.level, false};
        renderer().setLowQualityScale(c.scale);
        ImageData img = Frame();
        EXPECT_EQ(renderer().stats().viewWidth, c.width) << c.level << " " << c.scale;
        EXPECT_EQ(renderer().stats().viewHeight * kWidth, c.width * kHeight);
        // Stretched over the whole window: sky at the top, the box, grass at the bottom.
        EXPECT_GT(PixelAt(img, kWidth / 2, 3).b, PixelAt(img, kWidth / 2, 3).r);
        EXPECT_GT(PixelAt(img, kWidth / 2, kHeight / 2).r,
                  PixelAt(img, kWidth / 2, kHeight / 2).g + 40);
        EXPECT_GT(PixelAt(img, kWidth - 3, kHeight - 3).g, PixelAt(img, kWidth - 3, kHeight - 3).b);
    }
}

TEST_F(RendererTest, CullsWhatIsOutOfViewAndBatchesSharedMeshes) {
    BuildScene();
    Scene& s = engine().activeScene();
    MeshPtr mesh = MakeBox({0.5f, 0.5f, 0.5f});
    MaterialPtr mat = MakeMaterial(color::Rgb(40, 92, 176));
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

// A terrain reaching far past the edges of the view sends only its blocks in view, and
// draws the same picture as when it is sent whole (a dynamic mesh has no blocks).
TEST_F(RendererTest, ALargeMeshSendsOnlyThePartsInViewForTheSamePicture) {
    BuildScene();
    TerrainDesc d;
    d.cellsX = d.cellsZ = 64;
    d.cellSize = 1.5f;
    d.origin = {-48.0f, 0.0f, -48.0f};
    d.height = [](float x, float z) { return 0.4f + 0.6f * std::sin(x * 0.3f) * std::cos(z * 0.2f); };
    MeshPtr land = MakeTerrain(d);
    ASSERT_GE(land->triangleCount(), static_cast<size_t>(8 * kBlockTriangles));
    engine().activeScene().CreateObject("Land").AddComponent<MeshRenderer>(
        land, MakeMaterial(color::Rgb(150, 140, 90)));
    // No clouds: they drift from one frame to the next.
    engine().activeScene().CreateObject("Look").AddComponent<RenderSettings>().cloudCover = 0.0f;
    for (int quality : {0, 1}) {
        SCOPED_TRACE(quality);
        engine().quality = {quality, true};
        land->dynamic = false;
        land->MarkChanged();
        const ImageData inParts = Frame();
        const int sent = renderer().stats().triangles;
        land->dynamic = true;
        land->MarkChanged();
        const ImageData whole = Frame();
        EXPECT_LT(sent, renderer().stats().triangles - static_cast<int>(land->triangleCount()) / 3);
        int differ = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (PixelAt(inParts, x, y) != PixelAt(whole, x, y)) ++differ;
        EXPECT_EQ(differ, 0);
    }
}

TEST_F(RendererTest, MergedStaticMeshesLookTheSameInFewerDraws) {
    BuildScene();
    Scene& s = engine().activeScene();
    GameObject& town = s.CreateObject("Town");
    town.transform().localPosition = {1, 0, 2};
    town.transform().setEulerAngles({0, 30, 0});
    MaterialPtr a = MakeMaterial(color::Rgb(40, 92, 176)), b = MakeMaterial(color::Rgb(236, 180, 36));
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
    box->GetComponent<MeshRenderer>()->setEnabled(true);
    Frame();
    EXPECT_EQ(renderer().stats().instances, 2) << "back once enabled";
    // A child drawn only while its parent is active, and gone once destroyed.
    GameObject& child = engine().activeScene().CreateObject("Lid", box);
    child.AddComponent<MeshRenderer>(MakeBox(), MakeMaterial(color::Rgb(150, 156, 164)));
    Frame();
    EXPECT_EQ(renderer().stats().instances, 3);
    box->SetActive(false);
    Frame();
    EXPECT_EQ(renderer().stats().instances, 1);
    box->SetActive(true);
    child.Destroy();
    Frame();
    Frame();
    EXPECT_EQ(renderer().stats().instances, 2);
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

// A mesh notes where a cache keeps its copies: the note must never lead a cache to another
// cache's copy, nor to an entry its table has since freed (the sanitizers catch a read of one).
TEST_F(RendererTest, AMeshCacheFindsOnlyItsOwnLiveCopies) {
    MeshPtr box = MakeBox({1, 1, 1});
    auto first = std::make_unique<MeshCache>();
    MeshCache second;
    GpuMesh* a = first->Get(box, 1);
    GpuMesh* b = second.Get(box, 1);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->vao, b->vao);
    EXPECT_EQ(first->Get(box, 2), a);
    EXPECT_EQ(second.Get(box, 2), b);
    GpuMesh* plain = second.Get(box, 2, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain, b) << "the layout without UVs has a copy of its own";

    first.reset();
    MeshCache third;
    GpuMesh* c = third.Get(box, 3);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->indexCount, static_cast<GLsizei>(box->indices.size()));

    // An invalid mesh gets an entry and no copy; the sweep frees the entry, and the mesh,
    // mended, is uploaded afresh.
    MeshPtr broken = MakeBox({1, 1, 1});
    const size_t good = broken->indices.size();
    broken->indices.insert(broken->indices.end(), {0, 1, 99999});
    EXPECT_EQ(second.Get(broken, 4), nullptr);
    second.Sweep();
    broken->indices.resize(good);
    broken->MarkChanged();
    GpuMesh* mended = second.Get(broken, 5);
    ASSERT_NE(mended, nullptr);
    EXPECT_EQ(mended->indexCount, static_cast<GLsizei>(good));
    EXPECT_EQ(second.Get(box, 6), b) << "what the sweep kept is found again";
}

TEST_F(RendererTest, NoCameraClearsAndStillPresents) {
    test().EmptyScene();
    ImageData img = Frame();
    EXPECT_EQ(DistinctColours(img), 1u);
    EXPECT_EQ(renderer().stats().instances, 0);
}

}  // namespace
}  // namespace gh
