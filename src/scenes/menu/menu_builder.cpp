// The main menu scene: a garage yard in 3D behind three sliding screens (main, level
// select, shop), the settings panels, the gold and the loading screen.
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ads/scene_banner.h"
#include "game/ads/initialize_ads.h"
#include "game/frontend/loading_screen_control.h"
#include "game/frontend/menu_scene.h"
#include "game/frontend/menu_screen_fade.h"
#include "game/frontend/purchase_confirm.h"
#include "scenes/kit/hud_widgets.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/kit/menu_widgets.h"
#include "scenes/scene_builders.h"

namespace gh {
namespace {

namespace st = menu_style;

void BuildGold(Scene& scene, GameObject& canvas, MenuScene& menu) {
    const MenuLayout& L = TheMenuLayout();
    GameObject& box = UiNode(scene, canvas, "Gold", {1, 1}, {1, 1}, L.goldPos, L.goldSize);
    AddPlate(box, 36.0f, st::kPanel);
    GameObject& coin = UiNode(scene, box, "Coin", {0, 0.5f}, {0, 0.5f}, {14, 0}, {46, 46});
    AddPlate(coin, 23.0f, palette::kGold);
    GameObject& rim = UiNode(scene, coin, "Rim", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {26, 26});
    AddPlate(rim, 13.0f, palette::kGoldRim);
    GameObject& amount = UiNode(scene, box, "Amount", {0, 0.5f}, {0, 0.5f}, {72, 0},
                                {L.goldSize.x - 94.0f, L.goldSize.y});
    Text& text =
        AddLabel(scene, amount, "Text", "0", st::kHeadText, TextAlign::MiddleRight, st::kAccent);
    menu.totalScoreText = &text.gameObject();
}

void Build(Scene& scene, const ProgressFn& progress) {
    const MenuLayout& L = TheMenuLayout();
    AddFadeVeil(scene);  // first: the menu fades the scene's first opacity group
    GameObject& host = scene.CreateObject("Menu");
    MenuScene& menu = host.AddComponent<MenuScene>();
    LoadingScreenControl& loader = host.AddComponent<LoadingScreenControl>();
    host.AddComponent<InitializeAds>();
    host.AddComponent<SceneBanner>();

    BuildGarageYard(scene, menu);
    progress(0.7f);

    GameObject& canvas = AddCanvasRoot(scene, "MenuCanvas", 0);
    // The screens fill the window's width, however wide; the ones beside the screen in
    // view fade out, so a wide screen shows no neighbour at its edges.
    GameObject& container = FillNode(scene, canvas, "MenuContainer");
    menu.menuContainer = container.GetComponent<RectTransform>();
    // Level select stands to the right of the main screen, the shop to its left.
    GameObject& main = FillNode(scene, container, "MainScreen");
    GameObject& levels = FillNode(scene, container, "LevelSelectScreen");
    levels.GetComponent<RectTransform>()->anchoredPosition = {L.screenSpacing, 0.0f};
    GameObject& shop = FillNode(scene, container, "ShopScreen");
    shop.GetComponent<RectTransform>()->anchoredPosition = {-L.screenSpacing, 0.0f};
    BuildMainScreen(scene, main, menu);
    BuildLevelSelectScreen(scene, levels, menu, loader);
    auto& confirm = host.AddComponent<PurchaseConfirm>();
    BuildShopScreen(scene, shop, menu, confirm);
    auto& fade = container.AddComponent<MenuScreenFade>();
    fade.container = menu.menuContainer;
    fade.spacing = L.screenSpacing;
    for (GameObject* s : {&main, &levels, &shop})
        fade.screens.push_back({s->GetComponent<RectTransform>(), &s->AddComponent<CanvasGroup>()});
    BuildGold(scene, canvas, menu);
    BuildSettingsPanels(scene, canvas, menu);
    BuildPurchaseConfirm(scene, canvas, menu, confirm);

    const LoadingScreenParts loading = BuildLoadingScreen(scene, "LOADING");
    menu.loadingScreenObj = loading.screen;
    menu.slider = loading.bar;
    loader.loadingScreenObj = loading.screen;
    loader.slider = loading.bar;
    progress(1.0f);
}

}  // namespace

const SceneBuilder BuildMenuScene = Build;

}  // namespace gh
