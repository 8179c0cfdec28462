#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/render/material.h"
#include "game/state/menu_scene_flags.h"
#include "game/reference_check.h"

namespace gh {

class CanvasGroup;
class ColorPicker;
class GameObject;
class RectTransform;
class Slider;

/// The main menu: the gold label, three screens sliding side by side (main, level select,
/// shop), the fade-in, the graphics and controller settings, resetting the buildings, the
/// truck garage and the open-world loader. The truck flags (MenuScene::truck1 ...) are the
/// process-wide statics of MenuSceneFlags.
class MenuScene final : public Component, public MenuSceneFlags, public ReferenceChecked {
public:
    /// The running menu, set at the end of start-up.
    static MenuScene* Instance() { return instance_.get(); }

    // Menu --------------------------------------------------------------------------------
    Ref<CanvasGroup> fadeGroup;  ///< looked up at start
    float fadeInSpeed = 0.33f;   ///< opacity lost per second
    Ref<RectTransform> menuContainer;
    glm::vec3 desiredMenuPosition{0.0f};
    /// Zoom progress 0..1 to blend factor; ease in and out unless the scene sets another.
    std::function<float(float)> enteringLevelZoomCurve;
    bool isEnteringLevel = false;
    float zoomDuration = 3.0f;
    float zoomTranzition = 0.0f;
    Ref<GameObject> settingsPannel;
    Ref<GameObject> lowSettingsButton, lowImage;
    Ref<GameObject> highSettingsButton, highImage;
    Ref<GameObject> resetPanel;
    int32_t scor = 0;                ///< gold as last shown
    Ref<GameObject> totalScoreText;  ///< carries a Text
    Ref<GameObject> volanText;
    Ref<GameObject> leftRightText;
    int32_t controllerType = 0;

    // Garage ------------------------------------------------------------------------------
    int32_t truckNum = 0;  ///< index 0..13 of the shown truck
    int32_t truck4Owned = 0, truck5Owned = 0, truck6Owned = 0, truck7Owned = 0, truck9Owned = 0,
            truck11Owned = 0, truck12Owned = 0, truck13Owned = 0, truck14Owned = 0;
    Ref<GameObject> getTruck4Button, getTruck5Button, getTruck6Button, getTruck7Button,
        getTruck9Button, getTruck11Button, getTruck12Button, getTruck13Button, getTruck14Button;
    Ref<GameObject> truck1ImageOpenWorld, truck2ImageOpenWorld, truck3ImageOpenWorld,
        truck4ImageOpenWorld, truck5ImageOpenWolrd, truck6ImageOpenWorld, truck7ImageOpenWorld,
        truck8ImageOpenWorld, truck9ImageOpenWorld, truck10ImageOpenWorld, truck11ImageOpenWorld,
        truck12ImageOpenWorld, truck13ImageOpenWorld, truck14ImageOpenWorld;
    Ref<GameObject> Car1Color, car2Color, car3Color, car4Color, car5Color, car6Color, car7Color,
        car8Color, car9Color, car10Color, car11Color, car12Color, car13Color, car14Color;
    Ref<ColorPicker> fcp, fcpCar2, fcpCar3, fcpCar4, fcpCar5, fcpCar6, fcpCar7, fcpCar8, fcpCar9,
        fcpCar10, fcpCar11, fcpCar12, fcpCar13, fcpCar14;
    MaterialPtr material, materialCar2, materialCar3, materialCar4, materialCar5, materialCar6,
        materialCar7, materialCar8, materialCar9, materialCar10, materialCar11, materialCar12,
        materialCar13, materialCar14;
    /// Confirm and drive: hidden while the shown truck's buy button stands in their place.
    Ref<GameObject> selectButton, driveButton;

    // Open-world loader -------------------------------------------------------------------
    Ref<GameObject> loadingScreenObj;
    Ref<Slider> slider;
    std::shared_ptr<AsyncLoad> async;
    /// Build index of the open world.
    static constexpr int kOpenWorldBuildIndex = 14;

    // Per-truck fields by truck number (1..14) -------------------------------------------
    Ref<GameObject>& Preview(int n);
    Ref<GameObject>& ColorPanel(int n);
    Ref<ColorPicker>& Picker(int n);
    MaterialPtr& Paint(int n);
    /// Owned flag and buy button of a truck for sale (see kTrucksForSale).
    int32_t& Owned(int n);
    Ref<GameObject>& BuyButton(int n);

    void Start() override;
    void Update() override;
    void ListOperations(OperationList& ops) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "MenuScene"; }

    // Menu operations ---------------------------------------------------------------------
    void OnLevelSelectClick() { NavigateTo(1); }
    void OnShopClick() { NavigateTo(2); }
    void OnBackClick() { NavigateTo(0); }
    /// Sets the target the container slides to: 1 level select, 2 shop, else main.
    void NavigateTo(int menuIndex);
    /// NavigateTo, then places the container there at once.
    void SetCameraTo(int menuIndex);
    void ToggleSettingsMenu();
    void ToggleSettingsButtonLow();
    void ToggleSettingsButtonHigh();
    void ToggleSettingsControllerButtons();
    void ToggleSettingsControllerVolan();
    void OpenResetPanel();
    void CloseResetPanel();
    void ResetBuildings();
    void ExitTheGame();
    /// Starts the open-world loader when a truck was selected in this visit.
    void SelectOpenWorldLevel();
    void LoadBuildingProgress();
    /// A new open-world loading routine bound to this menu, not yet started.
    std::function<bool()> LoadingScreenOpenWorldLevel();

    // Garage operations -------------------------------------------------------------------
    void IncreaseTruckNum();
    void DecreaseTruckNum();
    void GetTruck4() { BuyTruck(4); }
    void GetTruck5() { BuyTruck(5); }
    void GetTruck6() { BuyTruck(6); }
    void GetTruck7() { BuyTruck(7); }
    void GetTruck9() { BuyTruck(9); }
    void GetTruck11() { BuyTruck(11); }
    void GetTruck12() { BuyTruck(12); }
    void GetTruck13() { BuyTruck(13); }
    void GetTruck14() { BuyTruck(14); }
    void SelectedTruck();

    /// Menu screen target of NavigateTo.
    static glm::vec3 MenuPositionFor(int menuIndex);

private:
    void ShowGold();
    void ApplyControllerIndicators();
    void ApplyGraphicsIndicators();
    void ShowSettings(bool high);

    // Garage steps (menu_scene_garage.cpp).
    void ReadOwnedFlags();
    void GarageStartupPanels();
    void HideBuyButtons();
    void GarageShowStoredTruck();
    void ShowTruck(int number);
    void RaiseDrivenFlag(int shown);
    bool Drivable(int number);
    /// Number of the truck the garage shows.
    int ShownTruck() const;
    void ApplyBuyButtonRule(int number);
    void RefreshGarage();
    void BuyTruck(int number);
    void FollowBuyButtons(int number);

    static Ref<MenuScene> instance_;
    static const bool registered_;
};

}  // namespace gh
