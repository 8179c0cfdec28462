#include <gtest/gtest.h>

#include <functional>

#include "app/game_systems.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "scenes/sandbox.h"
#include "support/gl_fixture.h"

namespace gh {
namespace {

using Pixel = std::function<bool(glm::ivec4)>;

bool Sky(glm::ivec4 p) {
    return p.b > p.r + 20 && p.b > 150;
}
bool Ground(glm::ivec4 p) {
    return p.g >= p.b && !Sky(p);
}
bool Red(glm::ivec4 p) {
    return p.r > p.g + 60 && p.r > p.b + 60;
}
bool Green(glm::ivec4 p) {
    return p.g > p.r + 50 && p.g > p.b + 30;
}
bool Dark(glm::ivec4 p) {
    return p.r + p.g + p.b < 300;
}
bool White(glm::ivec4 p) {
    return p.r > 215 && p.g > 215 && p.b > 215;
}

class SandboxRender : public GlTest {
protected:
    void Load(int controller) {
        InstallGameSystems(engine());
        test().prefs().SetInt("Controller", controller);
        for (auto& entry : SandboxScenes()) engine().addExtraScene(entry);
        engine().LoadSceneNow("Sandbox");
        for (int i = 0; i < 30; ++i) Frame();  // the truck settles on its springs
        image = Frame();
    }
    /// Share of the pixels in a window-pixel rectangle that pass `test`.
    float Share(glm::vec2 lo, glm::vec2 hi, const Pixel& test) const {
        int pass = 0, all = 0;
        for (int y = std::max(0, int(lo.y)); y < std::min(kHeight, int(hi.y)); ++y)
            for (int x = std::max(0, int(lo.x)); x < std::min(kWidth, int(hi.x)); ++x, ++all)
                pass += test(PixelAt(image, x, y));
        return all ? float(pass) / all : 0.0f;
    }
    /// The same over a part of the view given in fractions of its width and height.
    float ShareOfView(float x0, float y0, float x1, float y1, const Pixel& test) const {
        return Share({x0 * kWidth, y0 * kHeight}, {x1 * kWidth, y1 * kHeight}, test);
    }
    /// The same over a HUD element's rectangle as last laid out.
    float Share(const char* element, const Pixel& test) {
        auto* rt =
            engine().activeScene().FindIncludingInactive(element)->GetComponent<RectTransform>();
        const glm::vec2 a = rt->LocalToScreen(rt->rect().min),
                        b = rt->LocalToScreen(rt->rect().max);
        return Share(glm::min(a, b), glm::max(a, b), test);
    }
    ImageData image;
};

TEST_F(SandboxRender, SkyGroundTruckAndHudWhereTheyBelong) {
    Load(0);
    Keep(image, "sandbox");
    ASSERT_EQ(image.width, kWidth);
    EXPECT_GT(DistinctColours(image), 1500u);
    const glm::vec2 size(kWidth, kHeight);
    EXPECT_GT(ShareOfView(0.3f, 0.0f, 0.7f, 0.08f, Sky), 0.9f);
    EXPECT_GT(ShareOfView(0.2f, 0.55f, 0.4f, 0.68f, Ground), 0.9f);
    // The truck stands in the middle of the view and reads as its red paint there.
    Camera* cam = Camera::main(engine());
    const glm::vec3 at = cam->WorldToViewportPoint(
        engine().activeScene().FindWithTag("Player")->transform().position(), size.x / size.y);
    EXPECT_NEAR(at.x, 0.5f, 0.1f);
    EXPECT_GT(at.y, 0.2f);
    EXPECT_LT(at.y, 0.6f);
    EXPECT_GT(ShareOfView(0.42f, 0.45f, 0.58f, 0.72f, Red), 0.25f);
    // Pedals in their colours, dark buttons with light signs, the speed on dark glass.
    EXPECT_GT(Share("Forward", Green), 0.4f);
    EXPECT_GT(Share("Backward", Red), 0.4f);
    for (const char* control : {"Left", "Right", "CameraButton1", "Speed"}) {
        EXPECT_GT(Share(control, Dark), 0.3f) << control;
        EXPECT_GT(Share(control, White), 0.02f) << control;
    }
}

TEST_F(SandboxRender, WheelForTheWheelPreference) {
    Load(1);
    Keep(image, "sandbox_wheel");
    EXPECT_GT(Share("SteeringWheel", Dark), 0.25f);
    EXPECT_FALSE(engine().activeScene().FindIncludingInactive("Left")->activeInHierarchy());
}

}  // namespace
}  // namespace gh
