// The real open world as a player meets it: quick-delivery offers and drop-offs, an empty
// tank under a held pedal, and money at the limits of the counters.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "app/game_systems.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/openworld/fuel_timer.h"
#include "game/openworld/mission_box_construction_end.h"
#include "game/openworld/cargo_item.h"
#include "game/openworld/quick_delivery.h"
#include "game/openworld/quick_delivery_end.h"
#include "game/openworld/scoring_system.h"
#include "game/openworld/total_score_open_world.h"
#include "game/state/save_manager.h"
#include "scenes/open_world_fixture.h"

namespace gh {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

void Press(OpenWorld& w, const std::string& panel, const std::string& button) {
    w.Get(panel).FindChild("Box/" + button)->GetComponent<Button>()->onClick.Invoke();
}

// The truck drives into the start marker and takes (or turns down) the offer.
void DriveIntoMarker(OpenWorld& w) {
    w.PutAt(w.Truck(1), "QuickDeliveryQuestionBoxes");
    w.Steps(5);
}

// Turned down, the offer stays away while the truck still stands in the marker, and comes
// again once the truck has driven out and back in.
TEST(OpenWorldQuickDelivery, ADeclinedOfferComesAgainOnceTheTruckHasLeftTheMarker) {
    OpenWorld w;
    GameObject& truck = w.Truck(1);
    const glm::vec3 yard = truck.transform().position();
    GameObject& marker = w.Get("QuickDeliveryQuestionBoxes");
    GameObject& offer = w.Get("QuickDeliveryPanel");
    DriveIntoMarker(w);
    ASSERT_TRUE(offer.activeSelf());
    Press(w, "QuickDeliveryPanel", "Decline");
    EXPECT_EQ(w.t.engine().timeScale(), 1.0f);
    w.Steps(50);
    EXPECT_FALSE(offer.activeSelf()) << "offered again to the truck that turned it down";
    EXPECT_EQ(QuickDelivery::num, 0);
    EXPECT_FLOAT_EQ(QuickDelivery::totalTime, QuickDelivery::kClockStart);

    truck.transform().setPosition(yard);
    w.Steps(10);
    EXPECT_TRUE(marker.activeSelf());
    DriveIntoMarker(w);
    EXPECT_TRUE(offer.activeSelf()) << "no offer on the way back";
    EXPECT_EQ(w.t.engine().timeScale(), 0.0f);
}

// Route 5's drop-off carries the bonus trigger too: reaching it pays the run and the bonus.
TEST(OpenWorldQuickDelivery, TheDropOffWithTheBonusPaysBoth) {
    OpenWorld w;
    QuickDelivery::num = 4;  // the next run takes route 5
    DriveIntoMarker(w);
    Press(w, "QuickDeliveryPanel", "Accept");
    GameObject& dropOff = w.Get("quickDeliveryEndObject5");
    ASSERT_TRUE(dropOff.activeSelf());
    w.Steps(5);
    const int32_t before = TotalScoreOpenWorld::totalScoreOpenWorld;
    w.PutAt(w.Truck(1), "quickDeliveryEndObject5");
    w.Steps(5);
    EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld - before,
              QuickDelivery::kReward + QuickDeliveryEnd::kReward);
    EXPECT_EQ(QuickDeliveryEnd::num, 1);
    EXPECT_FALSE(dropOff.activeSelf());
    EXPECT_FALSE(QuickDelivery::startTime);
    EXPECT_TRUE(w.Get("QuickDeliveryDonePanel").activeSelf());
    EXPECT_EQ(SaveManager::Instance()->state.gold, TotalScoreOpenWorld::totalScoreOpenWorld);
}

// However the accelerator is held through the moment the tank runs dry (a finger, a key, a
// pad button), it drives nothing more until the refill is paid; then it drives again.
TEST(OpenWorldFuel, AnEmptyTankStopsEveryHeldPedalUntilTheRefill) {
    enum class Hold { Finger, Key, PadButton };
    for (Hold hold : {Hold::Finger, Hold::Key, Hold::PadButton}) {
        SCOPED_TRACE(static_cast<int>(hold));
        OpenWorld w(0, true);
        Input& input = *w.t.engine().system<Input>();
        UiSystem& ui = *w.t.engine().system<UiSystem>();
        FuelTimer& fuel = *w.scene().FindObjectOfType<FuelTimer>();
        GameObject& truck = w.Truck(1);
        w.Steps(50);  // settled on its wheels
        switch (hold) {
            case Hold::Finger: {
                ui.Raycast({-1, -1});  // lays out
                const auto* rt = w.Get("Forward").GetComponent<RectTransform>();
                input.OnPointerDown(1, rt->LocalToScreen(rt->rect().center()));
                break;
            }
            case Hold::Key:
                input.OnKey(Key::W, true);
                break;
            case Hold::PadButton:
                input.OnPadButton(PadButton::A, true);
                break;
        }
        w.Steps(1);
        fuel.timeLeft = 0.0f;
        w.Steps(1);
        ASSERT_FALSE(w.Get("Forward").activeSelf());
        const glm::vec3 dry = truck.transform().position();
        w.Steps(3 * 50);
        EXPECT_LT(glm::distance(truck.transform().position(), dry), 0.5f);

        TotalScoreOpenWorld::totalScoreOpenWorld = 500;
        Press(w, "RefillPannel", "Refill");
        const glm::vec3 refilled = truck.transform().position();
        w.Steps(3 * 50);
        EXPECT_GT(glm::distance(truck.transform().position(), refilled), 3.0f);
    }
}

// Every addition to the money counters wraps at the 32-bit limits as the record's integers
// always have (a sanitizer build aborts on a plain signed overflow).
TEST(OpenWorldMoney, EveryAdditionWrapsAtTheLimitsOfTheCounters) {
    struct Case {
        const char* what;
        int32_t total;     // the open-world total before
        int32_t expected;  // and after
        std::function<void(OpenWorld&)> act;
    };
    const Case cases[] = {
        {"coin", kMax - 1, kMin + 1,
         [](OpenWorld& w) {
             ScoringSystem::levelScore = kMax;
             w.PutAt(w.Truck(1), "Coin1", false);
             w.Steps(5);
             EXPECT_EQ(ScoringSystem::levelScore, kMin + 2);
         }},
        {"cargo delivery", kMax, kMin + 999,
         [](OpenWorld& w) {
             w.Get("MissionBoxEnd").SetActive(true);
             w.PutAt(w.Truck(1), "MissionBoxEnd");
             w.Steps(5);
         }},
        {"stage bonus", kMax, kMin + 499,
         [](OpenWorld& w) {
             MissionBoxConstructionEnd::cargoArived = true;
             w.Steps(1);
         }},
        {"quick delivery", kMax, kMin + 1099,
         [](OpenWorld& w) {
             ScoringSystem::levelScore = kMax;
             DriveIntoMarker(w);
             Press(w, "QuickDeliveryPanel", "Accept");
             TotalScoreOpenWorld::totalScoreOpenWorld = kMax;
             SaveManager::Instance()->state.gold = kMax;
             w.PutAt(w.Truck(1), "quickDeliveryEndObject");
             w.Steps(1);
         }},
        {"lost item", kMin, kMax - 1,
         [](OpenWorld& w) {
             ScoringSystem::levelScore = 5;
             w.Get("WarehouseMissionBox").SetActive(false);
             GameObject& cargo = w.Get("MissionCargo1");
             cargo.SetActive(true);
             Ref<GameObject> item = cargo.children()[0];
             item->GetComponent<CargoItem>()->valoarePachet = 2;
             item->transform().setPosition(w.Truck(1).transform().position() +
                                           glm::vec3(8.0f, 1.0f, 0.0f));
             w.Steps(100);
             EXPECT_EQ(item.get(), nullptr) << "not lost on the ground";
             EXPECT_EQ(ScoringSystem::levelScore, 3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWorld w;
        TotalScoreOpenWorld::totalScoreOpenWorld = c.total;
        c.act(w);
        EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld, c.expected);
    }
}

}  // namespace
}  // namespace gh
