// The truck garage steps of MenuScene: the catalogue's fields, showing a truck, the
// buy-button rule, browsing and buying.
#include <cassert>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs_store.h"
#include "game/frontend/color_picker.h"
#include "game/frontend/menu_scene.h"
#include "game/frontend/truck_catalogue.h"
#include "game/state/pref_keys.h"
#include "game/state/save_manager.h"

namespace gh {

namespace {
using ObjectField = Ref<GameObject> MenuScene::*;
using PickerField = Ref<ColorPicker> MenuScene::*;
using PaintField = MaterialPtr MenuScene::*;
using OwnedField = int32_t MenuScene::*;

// In these tables of 14, entry i belongs to truck i + 1. The entries of a table share one type, so
// the compiler cannot notice a swapped pair; ListUnsetReferences relies on the same order.
constexpr ObjectField kPreviews[14] = {
    &MenuScene::truck1ImageOpenWorld,  &MenuScene::truck2ImageOpenWorld,
    &MenuScene::truck3ImageOpenWorld,  &MenuScene::truck4ImageOpenWorld,
    &MenuScene::truck5ImageOpenWolrd,  &MenuScene::truck6ImageOpenWorld,
    &MenuScene::truck7ImageOpenWorld,  &MenuScene::truck8ImageOpenWorld,
    &MenuScene::truck9ImageOpenWorld,  &MenuScene::truck10ImageOpenWorld,
    &MenuScene::truck11ImageOpenWorld, &MenuScene::truck12ImageOpenWorld,
    &MenuScene::truck13ImageOpenWorld, &MenuScene::truck14ImageOpenWorld};
constexpr ObjectField kPanels[14] = {
    &MenuScene::Car1Color,  &MenuScene::car2Color,  &MenuScene::car3Color,  &MenuScene::car4Color,
    &MenuScene::car5Color,  &MenuScene::car6Color,  &MenuScene::car7Color,  &MenuScene::car8Color,
    &MenuScene::car9Color,  &MenuScene::car10Color, &MenuScene::car11Color, &MenuScene::car12Color,
    &MenuScene::car13Color, &MenuScene::car14Color};
constexpr PickerField kPickers[14] = {
    &MenuScene::fcp,      &MenuScene::fcpCar2,  &MenuScene::fcpCar3,  &MenuScene::fcpCar4,
    &MenuScene::fcpCar5,  &MenuScene::fcpCar6,  &MenuScene::fcpCar7,  &MenuScene::fcpCar8,
    &MenuScene::fcpCar9,  &MenuScene::fcpCar10, &MenuScene::fcpCar11, &MenuScene::fcpCar12,
    &MenuScene::fcpCar13, &MenuScene::fcpCar14};
constexpr PaintField kPaints[14] = {
    &MenuScene::material,      &MenuScene::materialCar2,  &MenuScene::materialCar3,
    &MenuScene::materialCar4,  &MenuScene::materialCar5,  &MenuScene::materialCar6,
    &MenuScene::materialCar7,  &MenuScene::materialCar8,  &MenuScene::materialCar9,
    &MenuScene::materialCar10, &MenuScene::materialCar11, &MenuScene::materialCar12,
    &MenuScene::materialCar13, &MenuScene::materialCar14};
// In the order of kTrucksForSale.
constexpr OwnedField kOwned[9] = {
    &MenuScene::truck4Owned,  &MenuScene::truck5Owned,  &MenuScene::truck6Owned,
    &MenuScene::truck7Owned,  &MenuScene::truck9Owned,  &MenuScene::truck11Owned,
    &MenuScene::truck12Owned, &MenuScene::truck13Owned, &MenuScene::truck14Owned};
// Indexed by sale slot like kOwned, not by truck number: slot 4 is truck 9, because truck 8 has no
// price.
constexpr ObjectField kBuyButtons[9] = {
    &MenuScene::getTruck4Button,  &MenuScene::getTruck5Button,  &MenuScene::getTruck6Button,
    &MenuScene::getTruck7Button,  &MenuScene::getTruck9Button,  &MenuScene::getTruck11Button,
    &MenuScene::getTruck12Button, &MenuScene::getTruck13Button, &MenuScene::getTruck14Button};

// Position in kTrucksForSale: 9 gives 4, while 8 gives -1 because it is not sold.
int SaleSlot(int number) {
    for (size_t i = 0; i < kTrucksForSale.size(); ++i)
        if (kTrucksForSale[i] == number) return static_cast<int>(i);
    return -1;
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) o->SetActive(active);
}

// An unset reference counts as hidden, so a missing buy button leaves "Select" and "Drive"
// visible.
bool IsActive(const Ref<GameObject>& object) {
    GameObject* o = object.get();
    return o && o->activeSelf();
}

// Dereferences the key without a test, so it is meant for trucks that have an owned key, such as
// those in kTrucksForSale.
std::string OwnedKey(int number) {
    return std::string(*prefkeys::TruckOwned(number));
}
}  // namespace

// This and the next three accessors take a truck number from 1 to 14 and do not check it.
Ref<GameObject>& MenuScene::Preview(int n) {
    return this->*kPreviews[n - 1];
}
Ref<GameObject>& MenuScene::ColorPanel(int n) {
    return this->*kPanels[n - 1];
}
Ref<ColorPicker>& MenuScene::Picker(int n) {
    return this->*kPickers[n - 1];
}
MaterialPtr& MenuScene::Paint(int n) {
    return this->*kPaints[n - 1];
}

// Valid only for trucks in kTrucksForSale. The assert is gone in builds with NDEBUG, so callers
// test TruckForSale first or loop over the sale list.
int32_t& MenuScene::Owned(int n) {
    assert(SaleSlot(n) >= 0);
    return this->*kOwned[SaleSlot(n)];
}

Ref<GameObject>& MenuScene::BuyButton(int n) {
    assert(SaleSlot(n) >= 0);
    return this->*kBuyButtons[SaleSlot(n)];
}

// Runs at start-up and again in each RefreshGarage, which makes the preferences the authority: a
// field changed without its key is overwritten on the next frame.
void MenuScene::ReadOwnedFlags() {
    for (int n : kTrucksForSale) Owned(n) = engine().prefs().GetInt(OwnedKey(n));
}

// Matters when the stored truck index is outside 0..13; otherwise ShowTruck sets every colour
// panel right afterwards.
void MenuScene::GarageStartupPanels() {
    SetActive(Car1Color, true);
    SetActive(car2Color, false);
}

void MenuScene::HideBuyButtons() {
    for (int n : kTrucksForSale) SetActive(BuyButton(n), false);
}

// An index outside 0..13 shows nothing new here, and ShownTruck then falls back on the flags.
void MenuScene::GarageShowStoredTruck() {
    truckSelected = false;
    truckNum = SaveState::truckNum;
    if (truckNum >= 0 && truckNum <= 13) ShowTruck(truckNum + 1);
}

// Takes a truck number, so callers pass truckNum + 1. One pass switches the chosen preview and
// panel on and the other thirteen off.
void MenuScene::ShowTruck(int number) {
    for (int n = 1; n <= 14; ++n) {
        SetActive(Preview(n), n == number);
        SetActive(ColorPanel(n), n == number);
    }
    RaiseDrivenFlag(number);
    ApplyBuyButtonRule(number);
}

// Browsing shows every truck, but the flag the driving scenes read goes only to a truck the
// player owns: a truck for sale leaves it on the last owned one shown, or on truck 1.
void MenuScene::RaiseDrivenFlag(int shown) {
    // Moving from owned truck 3 to unbought truck 4 finds 4 not drivable, takes 3 from the flags
    // and keeps it. The flags must be read before the loop below rewrites them.
    int driven = Drivable(shown) ? shown : FirstSet();
    // The zero test comes first because Drivable(0) would index the catalogue at -1. The second
    // test catches a flag standing on a truck that is not owned.
    if (driven == 0 || !Drivable(driven)) driven = 1;
    // Leaves exactly one flag set, so a later FirstSet has a single answer.
    for (int n = 1; n <= 14; ++n) Truck(n) = n == driven;
}

// Trucks without a price pass 0 in place of a flag, since Owned has no slot for them.
bool MenuScene::Drivable(int number) {
    return TruckDrivable(number, TruckForSale(number) ? Owned(number) : 0);
}

int MenuScene::ShownTruck() const {
    return truckNum >= 0 && truckNum <= 13 ? truckNum + 1 : FirstSet();
}

// Buttons are set before FollowBuyButtons, which looks at whether the button is active rather than
// at the owned flag.
void MenuScene::ApplyBuyButtonRule(int number) {
    const bool offer = TruckForSale(number) && Owned(number) == 0;
    for (int n : kTrucksForSale) SetActive(BuyButton(n), offer && n == number);
    FollowBuyButtons(number);
}

// A truck that is not owned cannot be chosen: its buy button stands where "Select" and
// "Drive" stand, and those two step aside while it shows.
void MenuScene::FollowBuyButtons(int number) {
    const bool buyShown = TruckForSale(number) && IsActive(BuyButton(number));
    SetActive(selectButton, !buyShown);
    SetActive(driveButton, !buyShown);
}

void MenuScene::RefreshGarage() {
    ReadOwnedFlags();
    // Copies colours for all 14 trucks, not just the shown one; a truck lacking a picker or a
    // material is skipped.
    for (int n = 1; n <= 14; ++n) {
        const ColorPicker* picker = Picker(n).get();
        if (picker && Paint(n)) Paint(n)->color = picker->color;
    }
    const int shown = ShownTruck();
    // Zero means no truck is shown, and it is tested first because TruckForSale(0) would read
    // before the start of the catalogue.
    if (shown == 0 || !TruckForSale(shown)) {
        if (shown == 8 || shown == 10) HideBuyButtons();
        if (shown != 0) FollowBuyButtons(shown);
        return;
    }
    // A damaged owned flag (neither 0 nor 1) leaves the buttons as they stand.
    if (Owned(shown) == 0 || Owned(shown) == 1) ApplyBuyButtonRule(shown);
}

// Compares with scor, the gold as last shown. Having exactly the price is enough: with 500 gold
// truck 4 is bought and 0 remains.
void MenuScene::BuyTruck(int number) {
    const int32_t price = TruckPrice(number);
    if (scor < price) return;
    SetActive(BuyButton(number), false);
    // Key and field are both written: the key because ReadOwnedFlags reloads the field from it,
    // the field because RaiseDrivenFlag below reads it in this same call.
    engine().prefs().SetInt(OwnedKey(number), 1);
    Owned(number) = 1;
    SaveManager& store = *SaveManager::Instance();
    store.state.gold -= price;
    store.Save();
    // A purchase of the truck on show makes it the driven one at once. This needs the owned flag
    // set and the buy button hidden beforehand, as both calls read those results.
    if (ShownTruck() == number) {
        RaiseDrivenFlag(number);
        FollowBuyButtons(number);
    }
}

// Stops at the last truck instead of wrapping: index 12 still moves to 13, and 13 stays. Each step
// is saved, so the next start opens on the same truck.
void MenuScene::IncreaseTruckNum() {
    if (truckNum > 12) return;
    ++truckNum;
    ShowTruck(truckNum + 1);
    SaveState::truckNum = truckNum;
    SaveManager::Instance()->Save();
}

void MenuScene::DecreaseTruckNum() {
    if (truckNum < 1) return;
    --truckNum;
    ShowTruck(truckNum + 1);
    SaveState::truckNum = truckNum;
    SaveManager::Instance()->Save();
}

// Only records that a choice was made, which SelectOpenWorldLevel requires; which truck is driven
// follows from the flags set by RaiseDrivenFlag.
void MenuScene::SelectedTruck() {
    truckSelected = true;
}

// Leaves out fadeGroup, which Start looks up, and enteringLevelZoomCurve, which has a built-in
// fallback.
void MenuScene::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "menuContainer", menuContainer);
    RequireRef(missing, "settingsPannel", settingsPannel);
    RequireRef(missing, "lowSettingsButton", lowSettingsButton);
    RequireRef(missing, "lowImage", lowImage);
    RequireRef(missing, "highSettingsButton", highSettingsButton);
    RequireRef(missing, "highImage", highImage);
    RequireRef(missing, "resetPanel", resetPanel);
    RequireRef(missing, "totalScoreText", totalScoreText);
    RequireRef(missing, "volanText", volanText);
    RequireRef(missing, "leftRightText", leftRightText);
    RequireRef(missing, "selectButton", selectButton);
    RequireRef(missing, "driveButton", driveButton);
    RequireRef(missing, "loadingScreenObj", loadingScreenObj);
    RequireRef(missing, "slider", slider);
    // The reported names repeat the field names exactly, including the irregular first entries and
    // the spelling of the fifth preview, so they can be searched for in the header.
    for (int i = 0; i < 14; ++i) {
        const std::string num = std::to_string(i + 1);
        if (!(this->*kPreviews[i]))
            missing.push_back(i == 4 ? "truck5ImageOpenWolrd" : "truck" + num + "ImageOpenWorld");
        if (!(this->*kPanels[i])) missing.push_back(i == 0 ? "Car1Color" : "car" + num + "Color");
        if (!(this->*kPickers[i])) missing.push_back(i == 0 ? "fcp" : "fcpCar" + num);
        if (!(this->*kPaints[i])) missing.push_back(i == 0 ? "material" : "materialCar" + num);
    }
    for (size_t i = 0; i < kTrucksForSale.size(); ++i)
        if (!(this->*kBuyButtons[i]))
            missing.push_back("getTruck" + std::to_string(kTrucksForSale[i]) + "Button");
}

}  // namespace gh
