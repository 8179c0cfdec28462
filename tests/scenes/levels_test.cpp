#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/levels/level_manager.h"
#include "game/levels/manager.h"
#include "game/openworld/cargo_item.h"
#include "game/openworld/scoring_system.h"
#include "game/vehicle/camera_chase_camera.h"
#include "game/vehicle/car_user_control.h"
#include "game/vehicle/truck_table.h"
#include "scenes/levels/level_desc.h"
#include "scenes/levels/level_route.h"
#include "scenes/levels_drive.h"
#include "scenes/menu_game.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_check.h"

namespace gh {
namespace {

// Every scene of the front end and the career loads headless with every reference its
// components need, starts without a warning and runs a second.
TEST(FrontEndScenes, LoadWithEveryReferenceSetAndStartCleanly) {
    std::vector<std::string> names{"Menu", "GameOver"};
    for (int n = 1; n <= kCareerLevels; ++n) names.push_back("Level" + std::to_string(n));
    for (const std::string& name : names) {
        MenuGame game;
        game.Boot();
        Log::ClearHistory();
        Scene& scene = game.engine().LoadSceneNow(name);
        EXPECT_EQ(FindUnsetReferences(scene), std::vector<std::string>{}) << name;
        game.t.Seconds(1.0f);
        for (const std::string& line : Log::History())
            EXPECT_EQ(line.rfind("warning", 0), std::string::npos) << name << ": " << line;
    }
}

// A level builds on a loading thread: it says how far it has got, in steps, up to the end.
TEST(CareerLevels, BuildersReportTheirProgressInSteps) {
    TestEngine t;
    Scene scene(t.engine(), "Level12", 12);
    std::vector<float> steps;
    CareerLevelBuilder(12)(scene, [&](float f) { steps.push_back(f); });
    ASSERT_GE(steps.size(), 3u);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_FLOAT_EQ(steps.back(), 1.0f);
}

// The designer's table, checked against what the trucks can do: no road steeper than the
// limit, bridges level and wider than the widest truck with room to spare, logs lower than
// the smallest wheel can climb, obstacles apart and clear of the start and the finish, and
// each level at least as long and as narrow as the one before.
TEST(CareerLevels, EveryRouteIsWithinWhatTheTrucksCanDrive) {
    float widest = 0.0f, smallestWheel = 10.0f;
    for (int n = 1; n <= 11; ++n) {
        const TruckSpec& s = TruckByNumber(n);
        widest = std::max(widest, 2.0f * s.halfTrack + 0.5f);
        smallestWheel = std::min(smallestWheel, s.wheelRadius);
    }
    const LevelDesc* previous = nullptr;
    for (int n = 1; n <= kCareerLevels; ++n) {
        const LevelDesc& d = CareerLevelDesc(n);
        const LevelRoute route(d);
        SCOPED_TRACE(d.title);
        for (float z = -40.0f; z < d.length + 40.0f; z += 1.0f)
            ASSERT_LE(std::abs(route.Grade(z)), LevelRoute::kMaxGrade + 1e-3f) << z;
        float end = 40.0f;
        for (const LevelFeature& f : d.features) {
            EXPECT_GE(f.start, end) << "obstacles overlap or crowd the start";
            end = f.start + f.length + 20.0f;
            if (f.kind == LevelFeature::Kind::Bridge) {
                EXPECT_GE(f.size, widest + 1.0f);
                EXPECT_FLOAT_EQ(route.RoadY(f.start - 5.0f),
                                route.RoadY(f.start + f.length + 5.0f));
                EXPECT_FLOAT_EQ(route.CentreX(f.start - 5.0f),
                                route.CentreX(f.start + f.length + 5.0f));
            }
            if (f.kind == LevelFeature::Kind::Logs) {
                EXPECT_LE(0.8f * f.size, 0.7f * smallestWheel);
            }
            if (f.kind == LevelFeature::Kind::Ford) {
                EXPECT_LT(route.FordSurfaceY(f), route.RoadY(f.start));
            }
        }
        EXPECT_LE(end, d.length);
        if (previous) {
            EXPECT_GE(d.length, previous->length);
            EXPECT_LE(d.roadWidth, previous->roadWidth);
        }
        previous = &d;
    }
}

// The level starts with the flagged truck alone: its slot active, the pedals and the
// cameras on it, its crates resting on its deck.
// Escape (a phone's back button, a pad's Start) opens the pause menu and closes it again.
TEST(CareerLevels, EscapePausesAndResumes) {
    MenuGame game;
    game.Boot();
    game.t.Frames(1);
    game.engine().LoadSceneNow("Level1");
    game.t.Frames(2);
    GameObject& pause = game.Get("PauseMenu");
    for (bool paused : {true, false}) {
        game.input().OnKey(Key::Escape, true);
        game.t.Frames(1);
        game.input().OnKey(Key::Escape, false);
        game.t.Frames(1);
        EXPECT_EQ(pause.activeSelf(), paused);
        EXPECT_EQ(game.engine().time().timeScale, paused ? 0.0f : 1.0f);
    }
}

// The pause panel is the open world's: its buttons are reached by a tap on their middle
// at both phone sizes, and RESUME resumes.
TEST(CareerLevels, ThePausePanelIsTheOpenWorldsDesign) {
    MenuGame game;
    game.Boot();
    game.t.Frames(1);
    game.engine().LoadSceneNow("Level2");
    game.t.Frames(2);
    for (glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(2400, 1080)}) {
        game.ui().setScreenSize(screen.x, screen.y);
        game.Tap("PauseButton");
        ASSERT_TRUE(game.Get("PauseMenu").activeSelf());
        EXPECT_EQ(game.engine().time().timeScale, 0.0f);
        EXPECT_EQ(game.TextOf("PauseMenu/Box/Title"), "PAUSED");
        for (const char* b : {"PauseMenu/Box/Restart", "PauseMenu/Box/Menu"}) {
            game.ui().Raycast({-1, -1});
            const auto* rt = game.Get(b).GetComponent<RectTransform>();
            EXPECT_EQ(game.ui().Raycast(rt->LocalToScreen(rt->rect().center())), &game.Get(b))
                << b;
        }
        game.Tap("PauseMenu/Box/Resume");
        EXPECT_FALSE(game.Get("PauseMenu").activeSelf());
        EXPECT_EQ(game.engine().time().timeScale, 1.0f);
    }
}

// At the start of every level the arches (the chequered finish and the start line the truck
// waits behind, which reads as one), where they show, are not under the pause button.
TEST(CareerLevels, TheArchesAreNotBehindThePauseButtonAtTheStart) {
    for (int n = 1; n <= kCareerLevels; ++n) {
        MenuGame game;
        game.Boot();
        game.t.Frames(1);
        game.engine().LoadSceneNow("Level" + std::to_string(n));
        game.t.Seconds(1.0f);  // the chase camera has settled behind the truck
        for (glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(2400, 1080)}) {
            game.ui().setScreenSize(screen.x, screen.y);
            game.ui().Raycast({-1, -1});
            const auto* pause = game.Get("PauseButton").GetComponent<RectTransform>();
            const glm::vec2 a = pause->LocalToScreen(pause->rect().min);
            const glm::vec2 b = pause->LocalToScreen(pause->rect().max);
            const UiRect button{glm::min(a, b), glm::max(a, b)};
            const Camera& cam = *Camera::main(game.engine());
            const float aspect = float(screen.x) / float(screen.y);
            for (const char* name : {"StartArch", "FinishArch"}) {
                const glm::mat4 arch = game.Get(name).transform().worldMatrix();
                // Along its banner and down its posts.
                for (float x = -5.0f; x <= 5.0f; x += 1.0f)
                    for (float y : {0.0f, 3.0f, 6.0f}) {
                        const glm::vec3 v = cam.WorldToViewportPoint(
                            glm::vec3(arch * glm::vec4(x, y, 0.0f, 1.0f)), aspect);
                        if (v.z <= 0.0f) continue;  // behind the camera
                        const glm::vec2 px{v.x * screen.x, (1.0f - v.y) * screen.y};
                        EXPECT_FALSE(button.contains(px)) << name << " of level " << n << " at "
                                                          << screen.x << "x" << screen.y;
                    }
            }
        }
    }
}

TEST(CareerLevels, TheFlaggedTruckStartsWithItsLoadPedalsAndCameras) {
    struct Case {
        int flag;
        int expected;
    };
    for (Case c : {Case{7, 7}, Case{13, 1}}) {
        MenuGame game;
        game.Boot();
        game.t.Frames(1);
        for (int n = 1; n <= 14; ++n) MenuSceneFlags::Truck(n) = n == c.flag;
        game.engine().LoadSceneNow("Level3");
        game.t.Seconds(2.0f);
        for (int n = 1; n <= 11; ++n)
            EXPECT_EQ(game.Get("TruckSlot" + std::to_string(n)).activeSelf(), n == c.expected);
        GameObject& truck = *game.scene().FindWithTag("Player");
        EXPECT_EQ(truck.name, "Truck" + std::to_string(c.expected));
        EXPECT_EQ(ForwardButton::instance->car.get(), truck.GetComponent<CarUserControl>());
        EXPECT_EQ(BackButton::instance->car.get(), truck.GetComponent<CarUserControl>());
        const auto* chase = Camera::main(game.engine())->gameObject().GetComponent<ChaseCamera>();
        ASSERT_NE(chase, nullptr);
        EXPECT_EQ(chase->target.get(), &truck);
        const auto crates = game.scene().FindObjectsOfType<CargoItem>();
        EXPECT_EQ(crates.size(), 4u);
        for (const CargoItem* crate : crates) {
            const glm::vec3 local = glm::inverse(truck.transform().worldMatrix()) *
                                    glm::vec4(crate->transform().position(), 1.0f);
            EXPECT_LT(std::abs(local.x), 1.0f);
            EXPECT_GT(local.y, 0.8f);
        }
    }
}

// Each level driven to its finish as a player would, by a different truck each: the finish
// zone wins it with the load still aboard, pays the cargo value and records the level.
class CareerDrive : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Levels, CareerDrive, testing::Range(1, kCareerLevels + 1),
                         [](const testing::TestParamInfo<int>& p) {
                             return "Level" + std::to_string(p.param);
                         });

TEST_P(CareerDrive, ATruckDrivesToTheFinishWithItsLoadAndWins) {
    const int n = GetParam();
    const int truckNumber = (n + 4) % 11 + 1;
    MenuGame game;
    SaveState stored;
    stored.gold = 100;
    stored.completedLevel = n - 1;
    game.StoreRecord(stored);
    game.Boot();
    game.t.Frames(1);
    for (int k = 1; k <= 14; ++k) MenuSceneFlags::Truck(k) = k == truckNumber;
    Manager::Instance()->currentLevel = n - 1;
    game.engine().LoadSceneNow("Level" + std::to_string(n));
    game.t.Frames(1);
    CarController& car = *game.scene().FindWithTag("Player")->GetComponent<CarController>();
    ASSERT_EQ(car.gameObject().name, "Truck" + std::to_string(truckNumber));
    const size_t crates = game.scene().FindObjectsOfType<CargoItem>().size();
    Autopilot pilot(CareerLevelDesc(n), car);
    const float allowed = 60.0f + CareerLevelDesc(n).length / 4.0f;
    ASSERT_TRUE(game.RunUntil(allowed,
                              [&] {
                                  pilot.Drive();
                                  return game.engine().timeScale() == 0.0f;
                              }))
        << "stuck at " << car.gameObject().transform().position().z;
    pilot.Stop();
    EXPECT_GE(2 * game.scene().FindObjectsOfType<CargoItem>().size(), crates);
    EXPECT_TRUE(game.Get("DriveHud/EndMenu").activeInHierarchy());
    EXPECT_FALSE(game.Get("DriveHud/Forward").activeInHierarchy());
    EXPECT_GT(ScoringSystem::levelScore, 0);
    EXPECT_EQ(game.StoredRecord().gold, 100 + ScoringSystem::levelScore);
    EXPECT_EQ(game.StoredRecord().completedLevel, n);
    EXPECT_EQ(Manager::Instance()->menuFocus, 1);
}

}  // namespace
}  // namespace gh
