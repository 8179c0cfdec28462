// The whole game as a player plays it, headless, through the real scenes and their buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "game/frontend/loading_screen_control.h"
#include "game/levels/manager.h"
#include "game/openworld/scoring_system.h"
#include "game/vehicle/car_controller.h"
#include "scenes/levels_drive.h"
#include "scenes/menu_game.h"

namespace gh {
namespace {

// Moves a body (and everything riding on it) to a place, at rest.
void Teleport(GameObject& body, const glm::vec3& to) {
    body.transform().setPosition(to);
    if (RigidBody* rb = body.GetComponent<RigidBody>()) {
        rb->setVelocity(glm::vec3(0.0f));
        rb->setAngularVelocity(glm::vec3(0.0f));
    }
}

// The active button bound to `operation`, wherever the scene keeps it.
GameObject* ButtonFor(Scene& scene, const std::string& operation) {
    for (Button* b : scene.FindObjectsOfType<Button>())
        for (const OperationBinding& l : b->onClick.listeners())
            if (l.operation == operation) return &b->gameObject();
    return nullptr;
}

// Delivers the open world's first load: the truck is set down in the warehouse pick-up,
// then, with its load, in the drop-off. Returns the gold it earned.
int32_t DeliverALoad(MenuGame& g) {
    GameObject& truck = *g.scene().FindWithTag("Player");
    EXPECT_EQ(truck.name, "Truck4");
    const int32_t before = g.record().gold;
    Teleport(truck, g.Get("WarehouseMissionBox").transform().position() + glm::vec3(0, 0.3f, 0));
    g.t.Seconds(1.0f);
    GameObject& load = g.Get("MissionCargo1");
    EXPECT_TRUE(load.activeSelf()) << "the load did not come on the truck";
    const glm::vec3 shift = g.Get("MissionBoxEnd").transform().position() -
                            truck.transform().position() + glm::vec3(0, 0.3f, 0);
    for (GameObject* item : load.children()) Teleport(*item, item->transform().position() + shift);
    Teleport(truck, truck.transform().position() + shift);
    g.t.Seconds(1.0f);
    return g.record().gold - before;
}

TEST(WholeGame, BuyATruckDeliverInTheOpenWorldLeaveAndWinACareerLevel) {
    MenuGame g;
    SaveState stored;
    stored.gold = 650;
    g.StoreRecord(stored);
    g.Boot();
    g.t.Frames(1);
    EXPECT_EQ(g.TextOf("Gold/Amount"), "650");

    // The garage: three trucks along, buy the fourth with the stored gold.
    g.Tap("MainScreen/GarageButton");
    g.t.Seconds(1.0f);
    for (int i = 0; i < 3; ++i) g.Tap("ShopScreen/NextTruck");
    g.Tap("ShopScreen/BuyTruck4");
    g.Tap("ConfirmPurchase/Panel/Confirm");  // it asks first
    EXPECT_EQ(g.t.prefs().GetInt("truck4Owned"), 1);
    EXPECT_EQ(g.StoredRecord().gold, 150);
    EXPECT_EQ(g.TextOf("Gold/Amount"), "150");

    // Drive: the open world loads behind the bar with truck 4.
    std::string skipped;
    if (!g.engine().hasScene("OpenWorld")) {
        skipped =
            "the OpenWorld scene is not built on this branch yet (it comes from the "
            "open-world scene work): the drive into it and the delivery were not run";
    } else {
        g.Tap("ShopScreen/Drive");
        MenuGame::WaitBuilt(g.menu().async);
        ASSERT_TRUE(g.RunUntil(5.0f, [&] { return g.scene().name() == "OpenWorld"; }));
        g.t.Frames(2);
        const int32_t earned = DeliverALoad(g);
        EXPECT_GE(earned, 1000);
        const int32_t gold = g.StoredRecord().gold;
        EXPECT_EQ(gold, 150 + earned);

        // Back to the menu through the pause menu; the new gold shows there.
        GameObject* pause = ButtonFor(g.scene(), "TogglePauseMenu");
        ASSERT_NE(pause, nullptr);
        pause->GetComponent<Button>()->onClick.Invoke();
        g.t.Frames(1);
        GameObject* leave = ButtonFor(g.scene(), "ToMenuAndSave");
        ASSERT_NE(leave, nullptr);
        leave->GetComponent<Button>()->onClick.Invoke();
        g.t.Frames(2);
        ASSERT_EQ(g.scene().name(), "Menu");
        EXPECT_EQ(g.TextOf("Gold/Amount"), std::to_string(gold));
    }

    // The career: level 1 from the level-select screen, driven to its finish.
    const int32_t goldBefore = g.StoredRecord().gold;
    g.Tap("MainScreen/CareerButton");
    g.t.Seconds(1.0f);
    g.Tap("LevelSelectScreen/LevelGrid/Level1");
    MenuGame::WaitBuilt(g.Get("Menu").GetComponent<LoadingScreenControl>()->async);
    ASSERT_TRUE(g.RunUntil(5.0f, [&] { return g.scene().name() == "Level1"; }));
    EXPECT_EQ(Manager::Instance()->currentLevel, 0);
    g.t.Seconds(2.0f);  // the fade-in
    CarController& car = *g.scene().FindWithTag("Player")->GetComponent<CarController>();
    EXPECT_EQ(car.gameObject().name, "Truck4");
    Autopilot pilot(CareerLevelDesc(1), car);
    ASSERT_TRUE(g.RunUntil(150.0f, [&] {
        pilot.Drive();
        return g.engine().timeScale() == 0.0f;
    }));
    pilot.Stop();
    EXPECT_TRUE(g.Get("DriveHud/EndMenu").activeInHierarchy());
    const int32_t paid = ScoringSystem::levelScore;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(g.StoredRecord().gold, goldBefore + paid);
    EXPECT_EQ(g.StoredRecord().completedLevel, 1);

    // Out through the end menu: the menu opens on level select with level 1 marked won.
    g.Tap("DriveHud/EndMenu/Panel/Menu");
    g.t.Frames(2);
    ASSERT_EQ(g.scene().name(), "Menu");
    EXPECT_FLOAT_EQ(g.menu().menuContainer->anchoredPosition.x, -1280.0f);
    EXPECT_TRUE(g.Get("LevelSelectScreen/LevelGrid/Level1/Won").activeInHierarchy());
    EXPECT_TRUE(g.Get("LevelSelectScreen/LevelGrid/Level2/Next").activeInHierarchy());
    EXPECT_EQ(g.TextOf("Gold/Amount"), std::to_string(goldBefore + paid));
    EXPECT_EQ(g.engine().timeScale(), 1.0f);

    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

}  // namespace
}  // namespace gh
