#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/frontend/color_picker.h"
#include "game/frontend/loading_screen_control.h"
#include "game/levels/manager.h"
#include "game/vehicle/ambient_swipe_rotate.h"
#include "game/vehicle/truck_table.h"
#include "scenes/menu_game.h"

namespace gh {
namespace {

float ContainerX(MenuGame& g) {
    return g.menu().menuContainer->anchoredPosition.x;
}
bool Shown(MenuGame& g, const std::string& path) {
    return g.Get(path).activeInHierarchy();
}

SaveState WithGold(int32_t gold, int32_t completed = 0) {
    SaveState s;
    s.gold = gold;
    s.completedLevel = completed;
    return s;
}

// Starts the game with `gold` stored, opens the garage and browses on to truck `number`.
void OpenGarageOn(MenuGame& g, int32_t gold, int number) {
    g.StoreRecord(WithGold(gold));
    g.Boot();
    g.t.Frames(1);
    g.Tap("MainScreen/GarageButton");
    g.t.Seconds(1.0f);  // slid over to the shop
    for (int n = 1; n < number; ++n) g.Tap("ShopScreen/NextTruck");
}

TEST(MenuBoot, ShowsTheStoredGoldSlidesFadesAndOpensWhereAsked) {
    MenuGame g;
    g.StoreRecord(WithGold(1234));
    g.Boot();
    g.t.Frames(1);
    EXPECT_EQ(g.TextOf("Gold/Amount"), "1234");
    EXPECT_FLOAT_EQ(ContainerX(g), 0.0f);
    EXPECT_TRUE(Shown(g, "MainScreen/GarageButton"));

    // The real GARAGE button: its click lands at the start of the tap's second frame,
    // whose slide step is the first.
    g.Tap("MainScreen/GarageButton");
    EXPECT_NEAR(ContainerX(g), 128.0f, 1e-3f);
    g.t.Frames(1);
    EXPECT_NEAR(ContainerX(g), 243.2f, 1e-3f);

    MenuGame fade;
    fade.Boot();
    fade.t.Seconds(1.0f);
    const CanvasGroup* veil = fade.menu().fadeGroup.get();
    ASSERT_EQ(veil, fade.Get("FadeCanvas").GetComponent<CanvasGroup>());
    EXPECT_NEAR(veil->alpha, 0.67f, 1e-3f);

    Manager::Instance()->menuFocus = 1;  // as a won level leaves it
    g.engine().LoadScene("Menu");
    g.t.Frames(2);
    EXPECT_FLOAT_EQ(ContainerX(g), -1280.0f);
    EXPECT_TRUE(Shown(g, "LevelSelectScreen/LevelGrid/Level1"));
}

// On a screen wider than 16:9 the menu uses the width: no bars at the sides, the gold at
// the screen's own top right, and the screens beside the one in view do not show at the
// edges, before a slide or after it.
TEST(MenuBoot, AWideScreenShowsTheMenuAcrossItsWidth) {
    MenuGame g;
    g.ui().setScreenSize(2400, 1080);
    g.Boot();
    g.t.Frames(1);
    g.ui().Raycast({-1, -1});  // lays out
    EXPECT_EQ(g.scene().FindIncludingInactive("PillarLeft"), nullptr);
    const auto* rt = g.Get("Gold").GetComponent<RectTransform>();
    const float right = std::max(rt->LocalToScreen(rt->rect().min).x,
                                 rt->LocalToScreen(rt->rect().max).x);
    EXPECT_GT(right, 2300.0f);
    EXPECT_LT(right, 2400.0f);
    auto alpha = [&](const char* screen) {
        return g.Get(screen).GetComponent<CanvasGroup>()->alpha;
    };
    EXPECT_EQ(alpha("MainScreen"), 1.0f);
    EXPECT_EQ(alpha("ShopScreen"), 0.0f);
    EXPECT_EQ(alpha("LevelSelectScreen"), 0.0f);
    // The main screen's column stands at the screen's left, not inside a centred 16:9.
    const auto* garage = g.Get("MainScreen/GarageButton").GetComponent<RectTransform>();
    EXPECT_LT(garage->LocalToScreen(garage->rect().min).x, 100.0f);
    g.Tap("MainScreen/GarageButton");
    g.t.Seconds(1.0f);
    EXPECT_EQ(alpha("ShopScreen"), 1.0f);
    EXPECT_EQ(alpha("MainScreen"), 0.0f);
    EXPECT_EQ(g.ui().Raycast(g.ui().CentreOnScreen(g.Get("MainScreen/GarageButton")).value_or(
                  glm::vec2(-1))),
              nullptr)
        << "a screen faded out takes no taps";
}

TEST(MenuSettings, ThePanelsButtonsApplyGraphicsSteeringAndTheReset) {
    MenuGame g;
    g.t.prefs().SetInt(prefkeys::kBuildingProgress, 20);
    g.Boot();
    g.t.Frames(1);
    EXPECT_FALSE(Shown(g, "SettingsPanel"));
    EXPECT_FALSE(Shown(g, "ResetPanel"));
    g.Tap("MainScreen/SettingsButton");
    ASSERT_TRUE(Shown(g, "SettingsPanel"));
    EXPECT_TRUE(Shown(g, "SettingsPanel/Panel/HighSettingsButton"));

    // The graphics toggle shows the current setting; pressing it switches, and closing the
    // panel applies it.
    g.Tap("SettingsPanel/Panel/HighSettingsButton");
    EXPECT_EQ(SaveState::settingsbutton, 0);
    EXPECT_TRUE(Shown(g, "SettingsPanel/Panel/LowSettingsButton"));
    EXPECT_TRUE(Shown(g, "SettingsPanel/Panel/LowImage"));
    EXPECT_FALSE(Shown(g, "SettingsPanel/Panel/HighImage"));
    g.Tap("SettingsPanel/Panel/VolanButton");
    EXPECT_EQ(g.t.prefs().GetInt(prefkeys::kController), 1);
    EXPECT_TRUE(Shown(g, "SettingsPanel/Panel/VolanText"));
    EXPECT_FALSE(Shown(g, "SettingsPanel/Panel/LeftRightText"));
    g.Tap("SettingsPanel/Panel/DoneButton");
    EXPECT_FALSE(Shown(g, "SettingsPanel"));
    EXPECT_EQ(g.engine().quality.level, 0);
    EXPECT_FALSE(g.engine().quality.shadows);

    g.Tap("MainScreen/SettingsButton");
    g.Tap("SettingsPanel/Panel/ResetBuildingsButton");
    ASSERT_TRUE(Shown(g, "ResetPanel"));
    g.Tap("ResetPanel/Panel/CancelReset");
    EXPECT_FALSE(Shown(g, "ResetPanel"));
    EXPECT_EQ(SaveState::buildProgress, 20);
    g.Tap("SettingsPanel/Panel/ResetBuildingsButton");
    g.Tap("ResetPanel/Panel/ConfirmReset");
    EXPECT_EQ(SaveState::buildProgress, 0);
    EXPECT_EQ(g.t.prefs().GetInt(prefkeys::kBuildingProgress), 0);
    EXPECT_FALSE(Shown(g, "ResetPanel"));
    EXPECT_FALSE(Shown(g, "SettingsPanel"));
}

TEST(MenuGarage, BrowseBuyPaintAndSpinTheTruckOnItsStand) {
    MenuGame g;
    OpenGarageOn(g, 499, 4);
    EXPECT_EQ(MenuScene::FirstSet(), 3) << "a truck for sale is shown, not driven";
    EXPECT_TRUE(Shown(g, "Stand/Truck4Preview"));
    EXPECT_FALSE(Shown(g, "Stand/Truck1Preview"));
    EXPECT_TRUE(Shown(g, "ShopScreen/TruckCard4"));
    // Not owned: the buy button stands where "Choose" and "Drive" were.
    EXPECT_TRUE(Shown(g, "ShopScreen/BuyTruck4"));
    EXPECT_FALSE(Shown(g, "ShopScreen/Select"));
    EXPECT_FALSE(Shown(g, "ShopScreen/Drive"));
    EXPECT_EQ(g.TextOf("ShopScreen/TruckCard4/Price"), "Price 500 gold");
    // One gold short: the button looks disabled, says what is missing and asks nothing.
    EXPECT_EQ(g.TextOf("ShopScreen/BuyTruck4"), "BUY  500\n1 more gold needed");
    EXPECT_FALSE(g.Get("ShopScreen/BuyTruck4").GetComponent<Button>()->interactable);
    g.Tap("ShopScreen/BuyTruck4");
    EXPECT_FALSE(Shown(g, "ConfirmPurchase"));
    EXPECT_EQ(g.record().gold, 499);
    EXPECT_TRUE(Shown(g, "ShopScreen/BuyTruck4"));
    g.record().gold = 500;
    g.t.Frames(1);
    EXPECT_EQ(g.TextOf("ShopScreen/BuyTruck4"), "BUY  500");
    // Enough: it asks first, and a "no" buys nothing.
    g.Tap("ShopScreen/BuyTruck4");
    ASSERT_TRUE(Shown(g, "ConfirmPurchase"));
    EXPECT_EQ(g.TextOf("ConfirmPurchase/Panel/Question"),
              "Buy the " + TruckByNumber(4).name + " for 500 gold?");
    g.Tap("ConfirmPurchase/Panel/Cancel");
    EXPECT_FALSE(Shown(g, "ConfirmPurchase"));
    EXPECT_EQ(g.record().gold, 500);
    g.Tap("ShopScreen/BuyTruck4");
    g.Tap("ConfirmPurchase/Panel/Confirm");
    EXPECT_FALSE(Shown(g, "ConfirmPurchase"));
    EXPECT_EQ(g.StoredRecord().gold, 0);
    EXPECT_EQ(g.t.prefs().GetInt("truck4Owned"), 1);
    EXPECT_EQ(MenuScene::FirstSet(), 4);
    EXPECT_EQ(g.TextOf("Gold/Amount"), "0");
    EXPECT_FALSE(Shown(g, "ShopScreen/BuyTruck4"));
    EXPECT_TRUE(Shown(g, "ShopScreen/Select"));
    EXPECT_TRUE(Shown(g, "ShopScreen/Drive"));
    EXPECT_EQ(g.TextOf("ShopScreen/TruckCard4/Price"), "Bought - yours to drive");

    // The card's colour field paints the truck on the stand, and marks where it was picked.
    const glm::vec2 markBefore =
        g.Get("ShopScreen/TruckCard4/Picker/Marker").GetComponent<RectTransform>()->anchoredPosition;
    g.Tap("ShopScreen/TruckCard4/Picker");
    EXPECT_NE(
        g.Get("ShopScreen/TruckCard4/Picker/Marker").GetComponent<RectTransform>()->anchoredPosition,
        markBefore);
    EXPECT_NEAR(glm::length(g.Get("ShopScreen/TruckCard4/Picker/Marker")
                                .GetComponent<RectTransform>()
                                ->anchoredPosition),
                0.0f, 1.0f)
        << "a tap at the field's centre marks its centre";
    const glm::vec4 picked =
        g.Get("ShopScreen/TruckCard4/Picker").GetComponent<ColorPicker>()->color;
    EXPECT_EQ(g.menu().Paint(4)->color, picked);
    EXPECT_NE(picked, glm::vec4(TruckByNumber(4).colour, 1.0f));
    // The truck wears that paint on the road too.
    {
        Scene& level = g.engine().LoadSceneNow("Level2");
        g.t.Frames(1);
        GameObject* body = level.FindWithTag("Player")->FindChild("Body");
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->GetComponent<MeshRenderer>()->material->color, picked);
        g.engine().LoadSceneNow("Menu");
        g.t.Frames(1);
        g.menu().SetCameraTo(2);
    }

    // A drag across the truck turns the stand beyond its own slow spin.
    GameObject& stand = g.Get("Stand");
    auto* spin = stand.GetComponent<SwipeRotate>();
    auto yaw = [&] { return stand.transform().eulerAngles().y; };
    // Where the truck shows on the screen.
    const glm::vec3 v =
        Camera::main(g.engine())
            ->WorldToViewportPoint(
                g.Get("Stand/Truck4Preview").transform().position() + glm::vec3(0, 1, 0),
                1280.0f / 720.0f);
    const glm::vec2 at{v.x * 1280.0f, (1.0f - v.y) * 720.0f};
    ASSERT_TRUE(spin->IsOverObject(at));
    EXPECT_EQ(g.ui().Raycast(at), nullptr) << "a control covers the truck";
    const float before = yaw();
    g.input().OnPointerDown(2, at);
    g.t.Frames(1);
    for (int i = 0; i < 10; ++i) {
        g.input().OnPointerMove(2, at - glm::vec2(20.0f * (i + 1), 0));
        g.t.Frames(1);
    }
    g.input().OnPointerUp(2, at - glm::vec2(200, 0));
    g.t.Frames(1);
    const float turned = std::remainder(yaw() - before, 360.0f);
    EXPECT_GT(std::abs(turned), 5.0f);
}

// Browsing on to trucks the player cannot afford and straight into a career level drives
// the last owned truck shown, never one for sale.
TEST(MenuGarage, OnlyAnOwnedTruckIsEverDriven) {
    MenuGame g;
    OpenGarageOn(g, 0, 11);
    EXPECT_TRUE(Shown(g, "Stand/Truck11Preview"));
    EXPECT_TRUE(Shown(g, "ShopScreen/BuyTruck11"));
    g.Tap("ShopScreen/BackButton");
    g.t.Seconds(1.0f);
    g.Tap("MainScreen/CareerButton");
    g.t.Seconds(1.0f);
    g.Tap("LevelSelectScreen/LevelGrid/Level1");
    MenuGame::WaitBuilt(g.Get("Menu").GetComponent<LoadingScreenControl>()->async);
    ASSERT_TRUE(g.RunUntil(5.0f, [&] { return g.scene().name() == "Level1"; }));
    g.t.Frames(2);
    EXPECT_EQ(g.scene().FindWithTag("Player")->name, "Truck10");
    EXPECT_FALSE(g.Get("TruckSlot11").activeSelf());
}

TEST(MenuLevelSelect, MarksTheLevelsWonAndLoadsAnyLevelBehindTheLoadingBar) {
    MenuGame g;
    g.StoreRecord(WithGold(0, 3));
    g.Boot();
    g.t.Frames(1);
    for (int n = 1; n <= 12; ++n) {
        const std::string tile = "LevelSelectScreen/LevelGrid/Level" + std::to_string(n);
        EXPECT_EQ(Shown(g, tile + "/Won"), n <= 3) << n;
        EXPECT_EQ(Shown(g, tile + "/Next"), n == 4) << n;
    }
    g.Tap("MainScreen/CareerButton");
    g.t.Seconds(1.0f);
    // Level 6 is playable though level 4 is the next in order.
    g.Tap("LevelSelectScreen/LevelGrid/Level6");
    Slider& bar = *g.Get("LoadingCanvas/LoadingScreen/Bar").GetComponent<Slider>();
    std::vector<float> shown{bar.value()};
    bar.onValueChanged = [&](float v) { shown.push_back(v); };
    EXPECT_TRUE(Shown(g, "LoadingCanvas/LoadingScreen"));
    MenuGame::WaitBuilt(g.Get("Menu").GetComponent<LoadingScreenControl>()->async);
    ASSERT_TRUE(g.RunUntil(5.0f, [&] { return g.scene().name() == "Level6"; }));
    // The bar climbs with the load up to the ready mark, then fills once.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
    EXPECT_FLOAT_EQ(shown.back(), 1.0f);
    EXPECT_LE(shown[shown.size() - 2], 0.9f);
    EXPECT_EQ(Manager::Instance()->currentLevel, 5);
    EXPECT_EQ(g.StoredRecord().gold, 0);
}

}  // namespace
}  // namespace gh
