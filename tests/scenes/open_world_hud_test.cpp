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
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/frontend/game_boot.h"
#include "game/vehicle/boost.h"
#include "game/openworld/money_feed.h"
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

// The open world with its UI, laid out for any window size.
struct OpenWorldUi {
    TestEngine t{true};
    OpenWorldUi() {
        InstallGameSystems(t.engine());
        BootGame(t.engine(), "OpenWorld");
        t.Frames(1, Time::kFixedStep);
    }
    UiSystem& ui() { return *t.engine().system<UiSystem>(); }
    /// An object by name, or by a path from one ("MoneyPopup1/Text").
    GameObject& Get(const std::string& path) {
        const size_t slash = path.find('/');
        GameObject* o = t.scene().FindIncludingInactive(path.substr(0, slash));
        if (o && slash != std::string::npos) o = o->FindChild(path.substr(slash + 1));
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
};

// The boost button comes and goes as the bar charges and its look-alike stands in while it
// runs; the music buttons swap on every press. None of them may lie over another control.
TEST(OpenWorldHud, EveryControlIsOnTopWhereItIsDrawnWhateverItsNeighboursShow) {
    OpenWorldUi w;
    UiSystem& ui = w.ui();
    auto get = [&](const std::string& path) -> GameObject& { return w.Get(path); };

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

// The compass, the minimap, the quick-delivery clock and a full column of money pop-ups
// lie clear of every control and of the other read-outs, with either steering control; the
// pause panel's map leaves its buttons free, and a tap on each button's centre reaches it.
TEST(OpenWorldHud, TheWayAndTheMoneyReadOutsKeepClearOfTheControls) {
    OpenWorldUi w;
    UiSystem& ui = w.ui();
    auto get = [&](const std::string& path) -> GameObject& { return w.Get(path); };
    for (int i = 0; i < 3; ++i) MoneyFeed::Post(-1000 - i, "Barrel lost");
    get("CountDownQuickDelivery").SetActive(true);
    w.t.Frames(20, Time::kFixedStep);  // the pop-ups have swelled in
    const char* readouts[] = {"Readouts",         "Speed",
                              "Compass",          "Minimap",
                              "MoneyPopup1/Text", "MoneyPopup2/Text",
                              "MoneyPopup3/Text", "CountDownQuickDelivery",
                              "FirstVisitHint"};
    const char* controls[] = {"Forward",       "Backward",        "PauseButton",
                              "CameraButton1", "NoMusicButton",   "ThunderButton",
                              "SteeringWheel", "LeftRightButtons"};
    const glm::ivec2 screens[] = {{1280, 720}, {1920, 1080}, {2400, 1080}};
    for (const glm::ivec2 screen : screens) {
        ui.setScreenSize(screen.x, screen.y);
        const std::string at = " at " + std::to_string(screen.x) + "x" + std::to_string(screen.y);
        for (bool wheel : {true, false}) {
            get("SteeringWheel").SetActive(wheel);
            get("LeftRightButtons").SetActive(!wheel);
            ui.Raycast({-1, -1});  // lays out
            const UiRect window{{0, 0}, glm::vec2(screen)};
            for (size_t i = 0; i < std::size(readouts); ++i) {
                GameObject& r = get(readouts[i]);
                ASSERT_TRUE(r.activeInHierarchy()) << readouts[i];
                const UiRect box = OnScreen(r);
                EXPECT_TRUE(window.contains(box.min) && window.contains(box.max))
                    << readouts[i] << " off the screen" << at;
                for (const char* c : controls) {
                    GameObject& control = get(c);
                    if (!control.activeInHierarchy()) continue;
                    EXPECT_FALSE(Overlap(box, OnScreen(control)))
                        << readouts[i] << " over " << c << at;
                }
                for (size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(Overlap(box, OnScreen(get(readouts[j]))))
                        << readouts[i] << " over " << readouts[j] << at;
            }
        }

        get("PauseMenu").SetActive(true);
        ui.Raycast({-1, -1});
        const UiRect window{{0, 0}, glm::vec2(screen)};
        const UiRect box = OnScreen(*get("PauseMenu").FindChild("Box"));
        EXPECT_TRUE(window.contains(box.min) && window.contains(box.max))
            << "the pause panel" << at;
        get("PauseMenu").SetActive(false);
        EXPECT_TRUE(IsOrHolds(get("FirstVisitHint/Skip"),
                              ui.Raycast(OnScreen(get("FirstVisitHint/Skip")).center())))
            << "the hint's skip button" << at;
        get("PauseMenu").SetActive(true);
        ui.Raycast({-1, -1});
        std::vector<GameObject*> shown{&get("WorldMap")};
        for (const char* name : {"Resume", "Restart", "Menu", "PrivacyPolicy"}) {
            GameObject& button = get(name);
            for (GameObject* other : shown)
                EXPECT_FALSE(Overlap(OnScreen(button), OnScreen(*other)))
                    << name << " over " << other->name << at;
            shown.push_back(&button);
            EXPECT_TRUE(IsOrHolds(button, ui.Raycast(OnScreen(button).center()))) << name << at;
        }
        get("PauseMenu").SetActive(false);
    }
}

// The keys press the real controls: the pedals and the steering buttons show it, C (or the
// pad's Y) switches the view through its button, Space (or X) starts a charged boost.
TEST(OpenWorldHud, KeysAndThePadPressTheControlsTheyStandFor) {
    OpenWorldUi w;
    Input& in = *w.t.engine().system<Input>();
    auto step = [&](int n = 1) { w.t.Frames(n, Time::kFixedStep); };
    auto pressed = [&](const char* name) {
        const Button& b = *w.Get(name).GetComponent<Button>();
        return b.pressed() || b.lit;
    };
    in.OnKey(Key::Up, true);
    in.OnKey(Key::Left, true);
    step(10);
    EXPECT_TRUE(pressed("Forward"));
    EXPECT_FALSE(pressed("Backward"));
    EXPECT_TRUE(pressed("LeftRightButtons/Left"));
    EXPECT_FALSE(pressed("LeftRightButtons/Right"));
    in.OnKey(Key::Up, false);
    in.OnKey(Key::Left, false);
    step(30);
    EXPECT_FALSE(pressed("Forward"));
    EXPECT_FALSE(pressed("LeftRightButtons/Left"));

    EXPECT_TRUE(w.Get("CameraFar").activeSelf());
    in.OnKey(Key::C, true);
    step();
    EXPECT_TRUE(pressed("CameraButton1"));
    in.OnKey(Key::C, false);
    step();
    EXPECT_TRUE(w.Get("CameraNear").activeSelf());
    EXPECT_FALSE(w.Get("CameraFar").activeSelf());
    in.OnPadButton(PadButton::Y, true);
    step();
    in.OnPadButton(PadButton::Y, false);
    step();
    EXPECT_TRUE(w.Get("CameraCab").activeSelf());

    Boost& boost = *w.t.scene().FindObjectOfType<Boost>();
    in.OnKey(Key::Space, true);  // not while it charges: the button is hidden
    step();
    in.OnKey(Key::Space, false);
    step();
    EXPECT_FALSE(Boost::boosted);
    boost.boost = boost.maxBoost - 0.01f;  // the next frame's charge fills it
    step(2);
    ASSERT_TRUE(w.Get("ThunderButton").activeSelf());
    in.OnPadButton(PadButton::X, true);
    step();
    in.OnPadButton(PadButton::X, false);
    step();
    EXPECT_TRUE(Boost::boosted);

    // Under the pause panel the keys press nothing.
    w.Get("PauseMenu").SetActive(true);
    in.OnKey(Key::C, true);
    step();
    in.OnKey(Key::C, false);
    step();
    EXPECT_TRUE(w.Get("CameraCab").activeSelf());
}

// With a load on board the mission arrow over the cab shows in the far and the near view,
// on screen and under no part of the HUD, at both phone sizes.
TEST(OpenWorldHud, TheMissionArrowShowsClearOfTheHudInTheChaseViews) {
    OpenWorldUi w;
    GameObject& truck = w.Get("Truck1");
    GameObject& warehouse = w.Get("WarehouseMissionBox");
    truck.transform().setPosition(warehouse.transform().position() + glm::vec3(0, 0.3f, 0));
    w.t.Frames(100, Time::kFixedStep);
    GameObject& arrow = *truck.FindChild("MissionArrow");
    ASSERT_TRUE(arrow.activeInHierarchy());
    const char* hud[] = {"Readouts", "Compass", "Minimap", "Speed", "PauseButton",
                         "CameraButton1", "CameraButton2", "NoMusicButton", "FirstVisitHint"};
    for (const char* view : {"CameraFar", "CameraNear"}) {
        for (const char* v : {"CameraFar", "CameraNear", "CameraCab"})
            w.Get(v).SetActive(v == std::string(view));
        w.t.Frames(50, Time::kFixedStep);  // the view settles behind the truck
        const Camera& cam = *w.Get(view).GetComponent<Camera>();
        for (glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(2400, 1080)}) {
            w.ui().setScreenSize(screen.x, screen.y);
            w.ui().Raycast({-1, -1});
            const glm::vec3 p =
                cam.WorldToViewportPoint(arrow.transform().position(), float(screen.x) / screen.y);
            const glm::vec2 px{p.x * screen.x, (1.0f - p.y) * screen.y};
            const std::string where = std::string(view) + " at " + std::to_string(screen.x);
            ASSERT_GT(p.z, 0.0f) << where;
            const UiRect window{{0, 0}, glm::vec2(screen)};
            EXPECT_TRUE(window.contains(px)) << where;
            for (const char* part : hud) {
                GameObject& o = w.Get(part);
                if (!o.activeInHierarchy()) continue;
                EXPECT_FALSE(OnScreen(o).contains(px)) << part << " " << where;
            }
        }
    }
}

}  // namespace
}  // namespace gh
