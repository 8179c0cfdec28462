#pragma once
#include <string>

namespace gh {

class GameObject;
class LoadingScreenControl;
class MenuScene;
class PurchaseConfirm;
class Scene;

// The pieces of the menu scene, each wiring its part of MenuScene.

/// The garage yard in 3D: camera, sun, sky, the yard and the turning stand with the
/// fourteen trucks on it (the previews and their paint materials).
void BuildGarageYard(Scene& scene, MenuScene& menu);

/// The main screen: title and the column of buttons.
void BuildMainScreen(Scene& scene, GameObject& screen, MenuScene& menu);

/// The back button (to the main screen) and the title every screen past the main one has.
void BuildScreenHeader(Scene& scene, GameObject& screen, MenuScene& menu,
                       const std::string& caption);

/// The level-select screen: twelve tiles, each loading its level through `loader`.
void BuildLevelSelectScreen(Scene& scene, GameObject& screen, MenuScene& menu,
                            LoadingScreenControl& loader);

/// The shop: browsing, each truck's card with its colour picker, buy, select and drive.
void BuildShopScreen(Scene& scene, GameObject& screen, MenuScene& menu, PurchaseConfirm& confirm);
/// The question a garage buy button asks before the purchase, over the whole menu.
void BuildPurchaseConfirm(Scene& scene, GameObject& canvas, MenuScene& menu,
                          PurchaseConfirm& confirm);

/// The settings panel and the reset confirmation, over the screens.
void BuildSettingsPanels(Scene& scene, GameObject& canvas, MenuScene& menu);

}  // namespace gh
