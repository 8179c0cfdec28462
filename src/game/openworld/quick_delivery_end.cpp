/*
 * Pays a bonus and ends the current run when a truck enters this drop-off. It puts away the run's
 * objects, stops the clock held in QuickDelivery's statics, moves the start marker and pauses the
 * game. It has no close operation of its own, so the pause has to be ended elsewhere, as
 * QuickDelivery's closing of the completion panel does.
 */
#include "game/openworld/quick_delivery_end.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/state/menu_scene_flags.h"
#include "game/openworld/money_feed.h"
#include "game/openworld/quick_delivery.h"
#include "game/openworld/save_access.h"
#include "game/openworld/total_score_open_world.h"
#include "game/process_state.h"
#include "game/state/wrapping_sum.h"

namespace gh {

int32_t QuickDeliveryEnd::num = 0;

namespace {
const bool registered = RegisterStaticReset([] { QuickDeliveryEnd::num = 0; });
}  // namespace

// Unlike QuickDelivery::num, this count goes back to 0 here, so the marker's moves begin again at
// spawnBoxes[0].
void QuickDeliveryEnd::Start() {
    num = 0;
}

void QuickDeliveryEnd::OnTriggerEnter(Collider& other) {
    if (!presence_.Enter(other)) return;  // once per truck, however many colliders
    SetActive(quickDeliveryEndPanel, true);
    TotalScoreOpenWorld::totalScoreOpenWorld =
        WrapAdd(TotalScoreOpenWorld::totalScoreOpenWorld, kReward);
    MoneyFeed::Post(kReward, "Route bonus");
    SetActive(quickDeliveryBox, true);
    SetAllActive(barrelsTrucks, false);
    SaveRecord();
    engine().setTimeScale(0.0f);
    // Counted before the marker moves below: the first delivery gives 1 and so spawnBoxes[0],
    // replacing the place LoadQuickCargo chose, which is spawnBoxes[4] for route 5.
    ++num;
    SetAllActive(quickDeliveryEndObjects, false);
    for (int n = 1; n <= 14; ++n)
        if (MenuSceneFlags::Truck(n)) {
            SetActive(quickDeliveryArrowTrucks[n - 1], false);
            SetActive(downTownArrowTrucks[n - 1], true);
        }
    // These are the values ReachDropOff sets too, so for the clock it does not matter which of the
    // two handlers runs first.
    QuickDelivery::totalTime = QuickDelivery::kClockStart;
    QuickDelivery::startTime = false;
    // From the sixth delivery on the marker stays where it is.
    if (num >= 1 && num <= 5) MoveTo(quickDeliveryQuestionBoxes, spawnBoxes[num - 1], true);
    SetActive(quickDeliveryQuestionBoxes, true);
    SetActive(CountDownQuickDeliveryObj, false);
}

void QuickDeliveryEnd::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "quickDeliveryEndPanel", quickDeliveryEndPanel);
    RequireRef(missing, "quickDeliveryBox", quickDeliveryBox);
    RequireNumbered(missing, barrelsTrucks, "barrelsTruck1", "barrelsTruck");
    RequireNumbered(missing, quickDeliveryArrowTrucks, "quickDeliveryArrowTruck1",
                    "quickDeliveryArrowTruck");
    RequireNumbered(missing, downTownArrowTrucks, "downTownArrowTruck1", "downTownArrowTruck");
    RequireNumbered(missing, quickDeliveryEndObjects, "quickDeliveryEndObject",
                    "quickDeliveryEndObject");
    RequireRef(missing, "quickDeliveryQuestionBoxes", quickDeliveryQuestionBoxes);
    RequireNumbered(missing, spawnBoxes, "spawnBox", "spawnBox");
    RequireRef(missing, "CountDownQuickDeliveryObj", CountDownQuickDeliveryObj);
}

}  // namespace gh
