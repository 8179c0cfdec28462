/*
 * Runs the main menu. Start loads the save, brings the panels in line with the stored choices and
 * places the screen container; Update then refreshes gold and garage, moves the container towards
 * its target and plays the fades and the zoom into a level. Buttons reach the methods through the
 * names given in ListOperations. The graphics choice is kept in the SaveState statics, the
 * controller choice in the preferences, so the two are read and written along different paths.
 */
#include "game/frontend/menu_scene.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/frontend/drive_defaults.h"
#include "game/frontend/graphics_setting.h"
#include "game/frontend/loading_routine.h"
#include "game/frontend/stored_choices.h"
#include "game/levels/manager.h"
#include "game/process_state.h"
#include "game/state/pref_keys.h"
#include "game/state/save_manager.h"
#include "game/vehicle/car_controller.h"

namespace gh {

Ref<MenuScene> MenuScene::instance_;
// Initialised for its side effect: it hands over a callback that clears instance_, so a static
// reset leaves no reference to an earlier menu.
const bool MenuScene::registered_ = RegisterStaticReset([] { instance_ = nullptr; });

namespace {
// Equals the default of MenuScreenFade::spacing, which divides by it to fade the screens; change
// both together.
constexpr float kScreenSpacing = 1280.0f;
// Share of the remaining distance covered per Update: from 0 towards 1280 the container stands at
// 128, then at 243.2.
constexpr float kSlideFactor = 0.1f;
constexpr float kZoomScale = 5.0f;

SaveManager& Store() {
    return *SaveManager::Instance();
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) o->SetActive(active);
}

// Smoothstep: 0.25 gives 0.15625 and 0.5 gives 0.5. The clamp matters on the last zoom frame,
// where progress can pass 1 and the cubic would turn back down.
float EaseInOut(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
}  // namespace

// These are positions of the container, not of the screens, so the sign is reversed: a screen
// standing at +1280 is centred when the container is at -1280.
glm::vec3 MenuScene::MenuPositionFor(int menuIndex) {
    switch (menuIndex) {
        case 1:
            return {-kScreenSpacing, 0.0f, 0.0f};
        case 2:
            return {kScreenSpacing, 0.0f, 0.0f};
        default:
            return glm::vec3(0.0f);
    }
}

void MenuScene::Start() {
    Store().Load();
    ShowGold();
    controllerType = engine().prefs().GetInt(prefkeys::kController);
    ApplyControllerIndicators();
    LoadBuildingProgress();
    // Called for its second half, which applies the stored graphics setting; the panel it flips is
    // hidden further down.
    ToggleSettingsMenu();
    // Has to precede GarageShowStoredTruck, which decides on buy buttons and the driven truck from
    // these flags.
    ReadOwnedFlags();
    GarageStartupPanels();
    SetActive(resetPanel, false);
    HideBuyButtons();
    ApplyGraphicsIndicators();
    SetActive(settingsPannel, false);
    // Follows HideBuyButtons because it may switch one buy button on again.
    GarageShowStoredTruck();
    instance_ = this;
    SetCameraTo(Manager::Instance()->menuFocus);
    fadeGroup = scene().FindObjectOfType<CanvasGroup>();
    if (CanvasGroup* group = fadeGroup.get()) group->alpha = 1.0f;
    // Both are statics of CarController, so the values stay in force until something else writes
    // them.
    CarController::UpgradeTorque = kMenuDriveTorque;
    CarController::Viteza = kMenuTopSpeed;
}

void MenuScene::Update() {
    ShowGold();
    RefreshGarage();

    CanvasGroup* group = fadeGroup.get();
    const float t = static_cast<float>(time().timeSinceLevelLoad);
    // Computed from the time since the load, not accumulated: at 0.33 per second alpha is 0.67
    // after one second and 0 after about three. While a level is being entered, the zoom below
    // overwrites it in the same call.
    if (group) group->alpha = std::max(0.0f, 1.0f - t * fadeInSpeed);

    RectTransform& container = *menuContainer;
    container.anchoredPosition =
        glm::mix(container.anchoredPosition, glm::vec2(desiredMenuPosition), kSlideFactor);

    if (!isEnteringLevel) return;
    zoomTranzition += (1.0f / zoomDuration) * time().deltaTime;
    const float f =
        enteringLevelZoomCurve ? enteringLevelZoomCurve(zoomTranzition) : EaseInOut(zoomTranzition);
    // Scale and position grow by the same factor, 1 + 4f, which keeps the chosen screen centred:
    // at f = 0.5 the scale is 3 and a target of -1280 becomes -3840.
    container.transform().localScale = glm::mix(glm::vec3(1.0f), glm::vec3(kZoomScale), f);
    container.anchoredPosition =
        glm::vec2(glm::mix(desiredMenuPosition, kZoomScale * desiredMenuPosition, f));
    if (group) group->alpha = zoomTranzition;
    // Tests the raw progress, not the eased value, so a custom curve that never reaches 1 cannot
    // hold up the load.
    if (zoomTranzition >= 1.0f) engine().LoadScene("Level1");
}

// Refreshes scor even when there is no label, because BuyTruck compares prices with scor.
void MenuScene::ShowGold() {
    scor = Store().state.gold;
    if (GameObject* label = totalScoreText.get())
        if (Text* text = label->GetComponent<Text>()) text->text = std::to_string(scor);
}

// A stored value other than 0 or 1 leaves both labels as they stand.
void MenuScene::ApplyControllerIndicators() {
    if (controllerType != 0 && controllerType != 1) return;
    SetActive(volanText, controllerType == 1);
    SetActive(leftRightText, controllerType == 0);
}

void MenuScene::ApplyGraphicsIndicators() {
    const int32_t setting = SaveState::settingsbutton;
    if (setting != 0 && setting != 1) return;
    ShowSettings(setting == 1);
}

void MenuScene::ShowSettings(bool high) {
    SetActive(lowSettingsButton, !high);
    SetActive(lowImage, !high);
    SetActive(highSettingsButton, high);
    SetActive(highImage, high);
}

void MenuScene::NavigateTo(int menuIndex) {
    desiredMenuPosition = MenuPositionFor(menuIndex);
}

void MenuScene::SetCameraTo(int menuIndex) {
    NavigateTo(menuIndex);
    menuContainer->anchoredPosition = glm::vec2(desiredMenuPosition);
}

// The low and high buttons only store a choice; it is applied here, on opening as well as closing,
// so a change made in the open panel takes effect when the panel is closed.
void MenuScene::ToggleSettingsMenu() {
    SetActive(settingsPannel, !settingsPannel->activeSelf());
    const int32_t setting = SaveState::settingsbutton;
    if (setting != 0 && setting != 1) return;
    ApplyGraphicsSetting(engine(), setting);
    Store().Save();
}

void MenuScene::ToggleSettingsButtonLow() {
    ShowSettings(false);
    SaveState::settingsbutton = 0;
    Store().Save();
}

void MenuScene::ToggleSettingsButtonHigh() {
    ShowSettings(true);
    SaveState::settingsbutton = 1;
    Store().Save();
}

// Sets the labels directly, since ApplyControllerIndicators works from controllerType, which is
// read from the preference at start-up.
void MenuScene::ToggleSettingsControllerButtons() {
    engine().prefs().SetInt(prefkeys::kController, 0);
    SetActive(volanText, false);
    SetActive(leftRightText, true);
}

void MenuScene::ToggleSettingsControllerVolan() {
    engine().prefs().SetInt(prefkeys::kController, 1);
    SetActive(volanText, true);
    SetActive(leftRightText, false);
}

void MenuScene::OpenResetPanel() {
    SetActive(resetPanel, true);
}
void MenuScene::CloseResetPanel() {
    SetActive(resetPanel, false);
}

// The progress is held twice. Clearing the static alone would not last, as LoadBuildingProgress
// copies the preference back into it at the next menu start.
void MenuScene::ResetBuildings() {
    SaveState::buildProgress = 0;
    engine().prefs().SetInt(prefkeys::kBuildingProgress, 0);
    SetActive(resetPanel, false);
    SetActive(settingsPannel, false);
    Store().Save();
}

void MenuScene::ExitTheGame() {
    engine().Quit();
}

void MenuScene::LoadBuildingProgress() {
    LoadStoredBuildingProgress(engine().prefs());
}

// Does nothing until SelectedTruck has run, because start-up clears truckSelected.
void MenuScene::SelectOpenWorldLevel() {
    if (truckSelected) StartRoutine(LoadingScreenOpenWorldLevel());
}

std::function<bool()> MenuScene::LoadingScreenOpenWorldLevel() {
    // The open world keeps the clock as it is and records nothing.
    LoadingTarget target;
    target.buildIndex = kOpenWorldBuildIndex;
    return MakeLoadingRoutine(*this, loadingScreenObj, slider, async, std::move(target));
}

// The strings are a contract: PurchaseConfirm builds "GetTruck" plus a number and calls it by
// name, so renaming an entry here breaks buying without a compile error.
void MenuScene::ListOperations(OperationList& ops) {
    ops.add("OnLevelSelectClick", &MenuScene::OnLevelSelectClick);
    ops.add("OnShopClick", &MenuScene::OnShopClick);
    ops.add("OnBackClick", &MenuScene::OnBackClick);
    ops.add("ToggleSettingsMenu", &MenuScene::ToggleSettingsMenu);
    ops.add("ToggleSettingsButtonLow", &MenuScene::ToggleSettingsButtonLow);
    ops.add("ToggleSettingsButtonHigh", &MenuScene::ToggleSettingsButtonHigh);
    ops.add("ToggleSettingsControllerButtons", &MenuScene::ToggleSettingsControllerButtons);
    ops.add("ToggleSettingsControllerVolan", &MenuScene::ToggleSettingsControllerVolan);
    ops.add("OpenResetPanel", &MenuScene::OpenResetPanel);
    ops.add("CloseResetPanel", &MenuScene::CloseResetPanel);
    ops.add("ResetBuildings", &MenuScene::ResetBuildings);
    ops.add("ExitTheGame", &MenuScene::ExitTheGame);
    ops.add("SelectOpenWorldLevel", &MenuScene::SelectOpenWorldLevel);
    ops.add("IncreaseTruckNum", &MenuScene::IncreaseTruckNum);
    ops.add("DecreaseTruckNum", &MenuScene::DecreaseTruckNum);
    ops.add("GetTruck4", &MenuScene::GetTruck4);
    ops.add("GetTruck5", &MenuScene::GetTruck5);
    ops.add("GetTruck6", &MenuScene::GetTruck6);
    ops.add("GetTruck7", &MenuScene::GetTruck7);
    ops.add("GetTruck9", &MenuScene::GetTruck9);
    ops.add("GetTruck11", &MenuScene::GetTruck11);
    ops.add("GetTruck12", &MenuScene::GetTruck12);
    ops.add("GetTruck13", &MenuScene::GetTruck13);
    ops.add("GetTruck14", &MenuScene::GetTruck14);
    ops.add("SelectedTruck", &MenuScene::SelectedTruck);
}

}  // namespace gh
