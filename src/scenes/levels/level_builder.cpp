// A career level: the route's land and obstacles, coins, trucks 1 to 11 with their loads,
// the finish zone, the driving HUD with the pause and end menus, and the fade-in.
#include <string>

#include "engine/audio/audio_source.h"
#include "game/content/clip_library.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/frontend/loading_screen_control.h"
#include "game/levels/game_scene.h"
#include "game/levels/level_manager.h"
#include "game/levels/winbox.h"
#include "game/openworld/scoring_system.h"
#include "scenes/kit/drive_hud.h"
#include "scenes/kit/hud_widgets.h"
#include "scenes/kit/pause_key_wiring.h"
#include "scenes/levels/level_land.h"
#include "scenes/levels/level_look.h"
#include "scenes/levels/level_obstacles.h"
#include "scenes/levels/level_panels.h"
#include "scenes/levels/level_route.h"
#include "scenes/levels/level_scenery.h"
#include "scenes/levels/level_trucks.h"
#include "game/levels/steering_choice.h"
#include "scenes/kit/menu_widgets.h"
#include "scenes/scene_builders.h"

namespace gh {
namespace {

namespace st = menu_style;

// The veil the level fades from, with the level's name on it.
void BuildFade(Scene& scene, int number) {
    GameObject& canvas = AddFadeVeil(scene);
    GameObject& title =
        UiNode(scene, canvas, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {1000, 110});
    AddLabel(scene, title, "Text", "LEVEL " + std::to_string(number), st::kTitleText,
             TextAlign::MiddleCenter, st::kAccent);
    GameObject& name =
        UiNode(scene, canvas, "Name", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {1000, 60});
    AddLabel(scene, name, "Text", CareerLevelDesc(number).title, st::kHeadText,
             TextAlign::MiddleCenter, st::kInk);
}

GameObject& SoundObject(Scene& scene, const char* name, const char* clip) {
    GameObject& o = scene.CreateObject(name);
    AudioSource& s = o.AddComponent<AudioSource>();
    s.clip = ClipLibrary::Get(scene.engine(), clip);
    s.playOnAwake = false;
    return o;
}

void BuildLevel(Scene& scene, const ProgressFn& progress, int number) {
    const LevelDesc& desc = CareerLevelDesc(number);
    const LevelRoute route(desc);
    const LandLook& look = LookOf(desc.theme);
    BuildFade(scene, number);
    // The controller comes before the trucks: it picks the truck before theirs start.
    GameObject& control = scene.CreateObject("LevelControl");
    LevelManager& level = control.AddComponent<LevelManager>();
    control.AddComponent<GameScene>();
    LoadingScreenControl& loader = control.AddComponent<LoadingScreenControl>();
    ScoringSystem& scoring = control.AddComponent<ScoringSystem>();
    SteeringChoice& steering = control.AddComponent<SteeringChoice>();

    BuildLevelLand(scene, route, look);
    progress(0.35f);
    BuildObstacles(scene, route, look);
    GameObject& finishArch = BuildScenery(scene, route, look);
    GameObject& coinSound = SoundObject(scene, "CoinSound", ClipLibrary::kCoin);
    GameObject& impactSound = SoundObject(scene, "ImpactSound", ClipLibrary::kImpact);
    BuildCoins(scene, route, coinSound);
    progress(0.55f);

    const DriveHud hud = BuildDriveHud(scene);
    steering.volanButton = hud.volanButton;
    steering.leftRightButtons = hud.leftRightButtons;
    const LevelPanels panels = BuildLevelPanels(scene, hud, number, level, loader, scoring);
    level.pauseMenu = panels.pauseMenu;
    AddPauseKey(scene, level, *panels.pauseMenu);

    const auto slots = BuildLevelTrucks(scene, route, hud, impactSound);
    for (int n = 1; n <= LevelManager::kTrucks; ++n) level.Truck(n) = slots[n - 1];
    progress(0.9f);

    GameObject& finish = scene.CreateObject("FinishZone", &finishArch);
    // One arrival must be one entry, and each part of a truck enters on its own: the zone
    // starts above every chassis (1.65 m at most) and below every cab roof (1.9 m at
    // least), so only the cab meets it.
    finish.transform().localPosition = {0.0f, 1.78f + 2.0f, 1.0f};
    BoxCollider& zone = finish.AddComponent<BoxCollider>();
    zone.setSize({desc.roadWidth + 2.0f, 4.0f, 3.0f});
    zone.setTrigger(true);
    finish.AddComponent<Winbox>().endMenu = panels.endMenu;

    const LoadingScreenParts loading = BuildLoadingScreen(scene, "LOADING");
    loader.loadingScreenObj = loading.screen;
    loader.slider = loading.bar;
    progress(1.0f);
}

}  // namespace

SceneBuilder CareerLevelBuilder(int number) {
    return
        [number](Scene& scene, const ProgressFn& progress) { BuildLevel(scene, progress, number); };
}

}  // namespace gh
