// The open world's driving HUD as a thumb meets it: every control can be pressed where it
// is drawn, whichever of its alternatives are showing.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "app/game_systems.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/frontend/game_boot.h"
#include "support/test_engine.h"

namespace gh {
namespace {

bool IsOrHolds(const GameObject& control, const GameObject* hit) {
    for (; hit; hit = hit->parent())
        if (hit == &control) return true;
    return false;
}

UiRect OnScreen(const GameObject& o) {
    const auto* rt = o.GetComponent<RectTransform>();
    const glm::vec2 a = rt->LocalToScreen(rt->rect().min), b = rt->LocalToScreen(rt->rect().max);
    return {glm::min(a, b), glm::max(a, b)};
}

bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The boost button comes and goes as the bar charges and its look-alike stands in while it
// runs; the music buttons swap on every press. None of them may lie over another control.
TEST(OpenWorldHud, EveryControlIsOnTopWhereItIsDrawnWhateverItsNeighboursShow) {
    TestEngine t(true);
    InstallGameSystems(t.engine());
    BootGame(t.engine(), "OpenWorld");
    t.Frames(1, Time::kFixedStep);
    Scene& scene = t.scene();
    UiSystem& ui = *t.engine().system<UiSystem>();
    auto get = [&](const std::string& name) -> GameObject& {
        GameObject* o = scene.FindIncludingInactive(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    };

    struct Shown {
        const char* music;  // the music button showing
        const char* boost;  // the boost button or its look-alike
    };
    const Shown states[] = {{"NoMusicButton", "ThunderButton"},
                            {"MusicButton", "ThunderButton"},
                            {"NoMusicButton", "ThunderButtonFake"},
                            {"MusicButton", "ThunderButtonFake"}};
    const glm::ivec2 screens[] = {{1280, 720}, {2400, 1080}, {1024, 768}};
    for (const glm::ivec2 screen : screens) {
        ui.setScreenSize(screen.x, screen.y);
        for (const Shown& s : states) {
            for (const char* name :
                 {"MusicButton", "NoMusicButton", "ThunderButton", "ThunderButtonFake"})
                get(name).SetActive(name == std::string(s.music) || name == std::string(s.boost));
            ui.Raycast({-1, -1});  // lays out
            const std::string where = " at " + std::to_string(screen.x) + "x" +
                                      std::to_string(screen.y) + " with " + s.music + " and " +
                                      s.boost;
            std::vector<GameObject*> shown;
            for (const char* name :
                 {"Forward", "Backward", "PauseButton", "CameraButton1", "MusicButton",
                  "NoMusicButton", "ThunderButton", "ThunderButtonFake"}) {
                GameObject& control = get(name);
                if (!control.activeInHierarchy()) continue;
                for (GameObject* other : shown)
                    EXPECT_FALSE(Overlap(OnScreen(control), OnScreen(*other)))
                        << name << " overlaps " << other->name << where;
                shown.push_back(&control);
                if (name == std::string("ThunderButtonFake")) continue;  // lets taps through
                const GameObject* hit = ui.Raycast(OnScreen(control).center());
                EXPECT_TRUE(IsOrHolds(control, hit))
                    << name << where << " is under " << (hit ? hit->name : "nothing");
            }
        }
    }
}

}  // namespace
}  // namespace gh
