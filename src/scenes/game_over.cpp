// The closing scene after the twelfth career level: the big hauler on a podium in the
// evening light, the camera circling it, and the way back to the menu.
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/mesh_builder.h"
#include "engine/render/meshes/primitives.h"
#include "game/content/structures.h"
#include "engine/render/meshes/terrain.h"
#include "engine/render/render_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/scene_interstitial.h"
#include "game/ads/initialize_ads.h"
#include "game/levels/game_scene.h"
#include "game/openworld/level_complete_score.h"
#include "game/vehicle/ambient_rotate_y.h"
#include "scenes/kit/hud_widgets.h"
#include "scenes/kit/truck_visual.h"
#include "scenes/levels/level_props.h"
#include "scenes/kit/menu_widgets.h"
#include "scenes/kit/truck_paints.h"
#include "scenes/scene_builders.h"

namespace gh {
namespace {

namespace p = palette;
namespace st = menu_style;

// Truck number, counted from 1 as in the truck table; the name, the visual and the paint all take
// it from here.
constexpr int kShownTruck = 12;

// Builds everything the camera sees around the origin: podium, coins, trees and hills are all
// placed by their distance from it, and the camera arm turns about it.
void BuildStage(Scene& scene) {
    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().setEulerAngles({18.0f, -70.0f, 0.0f});
    sun.AddComponent<Light>().color = glm::vec3(p::Shade(p::kWarningOrange, 0.55f));
    RenderSettings& sky = scene.CreateObject("Sky").AddComponent<RenderSettings>();
    sky.skyZenith = glm::vec3(p::Shade(p::kSkyZenith, -0.35f));
    sky.skyHorizon = glm::vec3(p::Shade(p::kWarningOrange, 0.35f));
    sky.ambientColor = {0.5f, 0.44f, 0.46f};
    sky.cloudColor = {1.0f, 0.8f, 0.68f};  // lit by the low evening sun

    // One material serves ground, podium, coins and trees; their colours are given to the mesh
    // builders instead.
    const MaterialPtr material = VertexColourMaterial();
    TerrainDesc t;
    // 48 cells of 6 m make a 288 m square, so an origin at -144 centres it on the podium. Change
    // these three values together.
    t.cellsX = t.cellsZ = 48;
    t.cellSize = 6.0f;
    t.origin = {-144.0f, 0.0f, -144.0f};
    t.height = [](float x, float z) {
        const float r = std::hypot(x, z);
        // Flat out to 30 m, then climbing to full height at 130 m. Squaring makes the slope start
        // from zero, so no crease shows at the edge of the flat. At 80 m rise is 0.5, giving 6.5 m
        // before the sine varies it by up to 35 percent.
        const float rise = std::clamp((r - 30.0f) / 100.0f, 0.0f, 1.0f);
        return 26.0f * rise * rise * (1.0f + 0.35f * std::sin(x / 11.0f + z / 19.0f));
    };
    for (const MeshPtr& mesh : MakeTerrainChunks(t, 24))
        scene.CreateObject("Ground").AddComponent<MeshRenderer>(mesh, material).castShadows = false;

    MeshBuilder podium;
    podium.AddCylinder({0, 0.4f, 0}, 6.5f, 0.8f, 36, p::kConcrete, p::Shade(p::kConcrete, 0.1f));
    podium.AddCylinder({0, 0.82f, 0}, 6.2f, 0.05f, 36, p::kGold, p::kGold);
    AddProp(scene, "Podium", podium.Build(), material, {0, 0, 0});
    // A plain object dressed as the truck, not one made by BuildTruck, so no suspension settles
    // it. Its height of 0.86 is set by hand, just above the gold disc centred at 0.82, and has to
    // follow any change to the podium.
    GameObject& truck = scene.CreateObject("Truck" + std::to_string(kShownTruck));
    truck.transform().setPosition({0.0f, 0.86f, 0.0f});
    truck.transform().setEulerAngles({0.0f, 30.0f, 0.0f});
    TruckVisual visual = DressTruck(scene, truck, kShownTruck);
    WearSharedPaint(visual, kShownTruck);

    // Stacks of coins round the podium, each turning.
    const MeshPtr coin = MakeCoin(0.7f, 0.16f);
    // Coins stand 45 degrees apart on a 9 m ring, outside the 6.5 m podium. Heights cycle through
    // 1.4, 1.7 and 2.0 m, so coin 2 is at x = 9, z = 0 and 2.0 m up. Each turns a little faster
    // than the one before, so they do not stay in step.
    for (int i = 0; i < 8; ++i) {
        const float a = glm::two_pi<float>() * i / 8.0f;
        GameObject& c = AddProp(scene, "Coin" + std::to_string(i), coin, material,
                                {9.0f * std::sin(a), 1.4f + 0.3f * (i % 3), 9.0f * std::cos(a)});
        c.AddComponent<RotateY>().speed = 90.0f + 10.0f * i;
    }
    const MeshPtr tree = MakeTree(7.0f, p::Shade(p::kLeaf, -0.1f));
    // Sines of the index stand in for random numbers, so the ring looks uneven yet is the same on
    // every run. The radius stays between 18 and 30 m, inside the flat part of the ground, which
    // is why y can be 0.
    for (int i = 0; i < 18; ++i) {
        const float a = glm::two_pi<float>() * i / 18.0f + 0.2f * std::sin(i * 3.1f);
        const float r = 24.0f + 6.0f * std::sin(i * 1.9f);
        AddProp(scene, "Tree" + std::to_string(i), tree, material,
                {r * std::sin(a), 0.0f, r * std::cos(a)}, i * 40.0f);
    }

    // The camera circles the podium on a turning arm.
    GameObject& arm = scene.CreateObject("CameraArm");
    arm.AddComponent<RotateY>().speed = 9.0f;
    GameObject& eye = scene.CreateObject("Camera", &arm);
    // The eye is 19 m out on the arm. Pitched down 9 degrees from 6.5 m, its line of sight crosses
    // the podium's axis about 3.5 m above the ground, so the truck sits a little below the middle
    // of the picture.
    eye.transform().localPosition = {0.0f, 6.5f, -19.0f};
    eye.transform().setLocalEulerAngles({9.0f, 0.0f, 0.0f});
    eye.AddComponent<Camera>().fieldOfView = 48.0f;
}

// Lays the closing text, the score box and the menu button over the stage. `exit` must live as
// long as the button, which keeps it as its target.
void BuildPanel(Scene& scene, GameScene& exit) {
    GameObject& canvas = AddCanvasRoot(scene, "GameOverCanvas", 0);
    GameObject& title =
        UiNode(scene, canvas, "Title", {0.5f, 1}, {0.5f, 1}, {0, -110}, {1100, 110});
    AddLabel(scene, title, "Text", "EVERY LOAD DELIVERED", st::kTitleText, TextAlign::MiddleCenter,
             st::kAccent);
    GameObject& sub =
        UiNode(scene, canvas, "Subtitle", {0.5f, 1}, {0.5f, 1}, {0, -200}, {1100, 50});
    AddLabel(scene, sub, "Text", "You have driven all twelve career routes.", st::kBodyText,
             TextAlign::MiddleCenter, st::kInk);
    GameObject& box = UiNode(scene, canvas, "Score", {0, 0}, {0, 0}, {40, 40}, {440, 110});
    AddPlate(box, st::kCorner, st::kPanel);
    GameObject& earned = UiNode(scene, box, "Earned", {0.5f, 1}, {0.5f, 1}, {0, -8}, {420, 46});
    GameObject& gold = UiNode(scene, box, "Gold", {0.5f, 0}, {0.5f, 0}, {0, 8}, {420, 46});
    LevelCompleteScore& score = box.AddComponent<LevelCompleteScore>();
    // Both labels start empty; LevelCompleteScore is given them to fill in.
    score.levelCompleteScoreText =
        &AddLabel(scene, earned, "Text", "", st::kBodyText, TextAlign::MiddleCenter, st::kInk);
    score.totalScoreText =
        &AddLabel(scene, gold, "Text", "", st::kHeadText, TextAlign::MiddleCenter, st::kAccent);
    AddButton(scene, canvas,
              {.name = "MenuButton",
               .anchor = {1, 0},
               .pos = {-250, 95},
               .size = {420, 110},
               .label = "BACK TO MENU",
               .face = st::kPrimary,
               .target = &exit,
               .operation = "ExitScene",
               .fontSize = st::kHeadText});
}

// The GameScene has to exist before BuildPanel, whose button points at it.
void Build(Scene& scene, const ProgressFn& progress) {
    AddFadeVeil(scene);  // first: GameScene fades the scene's first opacity group

    GameObject& control = scene.CreateObject("GameOver");
    GameScene& exit = control.AddComponent<GameScene>();
    // The one full-screen ad of the game: here no drive is running to interrupt.
    control.AddComponent<InitializeAds>();
    control.AddComponent<SceneInterstitial>();
    BuildStage(scene);
    progress(0.8f);
    BuildPanel(scene, exit);
    progress(1.0f);
}

}  // namespace

// Gives the file-local Build a name other files can use through the scene builders header.
const SceneBuilder BuildGameOverScene = Build;

}  // namespace gh
