// The open world's trucks drawn offscreen from just behind: the tailgate and the bed walls
// show their own paint, at both graphics settings, with no dark stripes where two surfaces
// would fight in the depth buffer. Set GH_SCREENSHOT_DIR to keep the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "app/game_systems.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/frontend/game_boot.h"
#include "game/vehicle/truck_table.h"
#include "scenes/scene_list.h"
#include "support/gl_fixture.h"

namespace gh {
namespace {

class TruckBedRender : public GlTest {
protected:
    void Load(int quality) {
        InstallGameSystems(engine());
        RegisterScenes(engine());
        BootGame(engine(), "OpenWorld");
        engine().quality.level = quality;
        for (GameObject* o : engine().activeScene().roots())
            if (o->GetComponent<Canvas>()) o->SetActive(false);
        Frame();
    }
    /// Truck `n` on show (the others put away), settled on its wheels and held there: the
    /// game paused, so frames compare.
    GameObject& Show(int n) {
        GameObject* truck = nullptr;
        for (int k = 1; k <= 14; ++k) {
            GameObject* t =
                engine().activeScene().FindIncludingInactive("Truck" + std::to_string(k));
            t->SetActive(k == n);
            if (k == n) truck = t;
        }
        engine().setTimeScale(1.0f);
        for (int i = 0; i < 25; ++i) Frame();
        engine().setTimeScale(0.0f);
        return *truck;
    }
    /// Truck `n`, on show, seen from `back` metres behind its tail and `up` over its base,
    /// looking at the middle of its tail.
    ImageData Behind(int n, float back, float up) {
        Scene& scene = engine().activeScene();
        GameObject* truck = scene.FindIncludingInactive("Truck" + std::to_string(n));
        const TruckSpec& s = TruckByNumber(n);
        const Transform& t = truck->transform();
        const glm::vec3 tail =
            t.position() + t.rotation() * glm::vec3(0.0f, 1.2f, -0.5f * s.bodySize.z);
        const glm::vec3 eye = tail + t.rotation() * glm::vec3(0.0f, up - 1.2f, -back);
        GameObject& o = scene.CreateObject("TailCamera");
        o.transform().localPosition = eye;
        o.transform().localRotation = glm::quatLookAtLH(glm::normalize(tail - eye), {0, 1, 0});
        auto& cam = o.AddComponent<Camera>();
        cam.depth = 100.0f;
        cam.fieldOfView = 40.0f;
        for (int i = 0; i < 3; ++i) Frame();
        ImageData image = Frame();
        o.Destroy();
        return image;
    }
    /// Shows or hides the boards round truck `n`'s bed (they hold the load on; colliders).
    void ShowBoards(int n, bool on) {
        GameObject* truck =
            engine().activeScene().FindIncludingInactive("Truck" + std::to_string(n));
        for (const char* name : {"BedSideLeft", "BedSideRight", "Tailgate"})
            if (GameObject* b = truck->FindChild(name)) b->SetActive(on);
    }
    /// Share of the pixels that differ clearly between two frames.
    static float Changed(const ImageData& a, const ImageData& b) {
        int changed = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const glm::ivec4 d = glm::abs(PixelAt(a, x, y) - PixelAt(b, x, y));
                changed += std::max({d.r, d.g, d.b}) > 24;
            }
        return static_cast<float>(changed) / (kWidth * kHeight);
    }
};

// The boards that keep a load on the bed stand where a walled body has its own sides and
// tailgate: drawn there as well, the two surfaces fight in the depth buffer as dark stripes.
// So on a walled body the boards add nothing to the picture; on the flatbed they are its sides.
TEST_F(TruckBedRender, TailgatesAndBedWallsDrawWithoutDarkStripes) {
    for (int quality : {0, 1}) {
        SCOPED_TRACE("quality " + std::to_string(quality));
        Load(quality);
        // A pick-up bed, a dropside, a stake bed; and the flatbed.
        for (int truck : {1, 4, 7, 3}) {
            SCOPED_TRACE("truck " + std::to_string(truck));
            Show(truck);
            // Level with the tailgate, and from above to see the inner walls.
            for (float up : {1.3f, 3.5f}) {
                const ImageData drawn = Behind(truck, 4.0f, up);
                ShowBoards(truck, false);
                const ImageData bare = Behind(truck, 4.0f, up);
                ShowBoards(truck, true);
                Keep(drawn, "tailgate_q" + std::to_string(quality) + "_t" + std::to_string(truck) +
                                "_" + std::to_string(int(up)));
                if (truck == 3)
                    EXPECT_GT(Changed(drawn, bare), 0.01f)
                        << "the flatbed's sides, " << up << " m up";
                else
                    EXPECT_LT(Changed(drawn, bare), 0.002f) << "from " << up << " m up";
            }
        }
    }
}

}  // namespace
}  // namespace gh
