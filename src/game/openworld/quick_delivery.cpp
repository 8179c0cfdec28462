/*
 * Runs the timed delivery as a cycle of trigger events and panels. Driving into the marker pauses
 * the game with an offer; accepting picks the next route, shows its drop-off, hides the other
 * activities and starts the clock. Arrival pays, while Update watches for time running out, and
 * either outcome pauses the game until its panel's close operation brings the other activities
 * back. The clock, its running flag and the route number are static, so the components on all
 * trucks and QuickDeliveryEnd work on one run.
 */
#include "game/openworld/quick_delivery.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/state/menu_scene_flags.h"
#include "game/openworld/money_feed.h"
#include "game/openworld/save_access.h"
#include "game/openworld/scoring_system.h"
#include "game/openworld/total_score_open_world.h"
#include "game/process_state.h"
#include "game/state/save_state.h"
#include "game/state/wrapping_sum.h"

namespace gh {

float QuickDelivery::totalTime = QuickDelivery::kClockStart;
bool QuickDelivery::startTime = false;
int32_t QuickDelivery::num = 0;

namespace {
// Has to repeat the initial values above: a static left out here would keep its last value through
// a reset.
const bool registered = RegisterStaticReset([] {
    QuickDelivery::totalTime = QuickDelivery::kClockStart;
    QuickDelivery::startTime = false;
    QuickDelivery::num = 0;
});
}  // namespace

// Clears what a previous scene left in the static clock and puts the run's objects in their idle
// state. num is left alone, so after route 3 the next accepted run is route 4 even in a newly
// loaded scene.
void QuickDelivery::Start() {
    SetActive(quickDeliveryQuestionBoxes, true);
    totalTime = kClockStart;
    SetActive(quickDeliveryPanel, false);
    SetActive(quickDeliveryDonePanel, false);
    SetAllActive(barrelsTrucks, false);
    SetActive(TimeIsUpPanel, false);
    SetAllActive(quickDeliveryArrowTrucks, false);
    SetActive(CountDownQuickDeliveryObj, false);
    startTime = false;
    timeUp = true;
}

void QuickDelivery::Update() {
    // After the trigger events: a drop-off that carries a second trigger (the bonus) has
    // heard of the truck too by now, however the pair was ordered.
    if (dropOffsToHide_) {
        dropOffsToHide_ = false;
        SetAllActive(quickDeliveryEndObjects, false);
    }
    // A marker hidden by another activity sends no exit either; it offers again when shown.
    if (GameObject* marker = quickDeliveryQuestionBoxes.get(); !marker || !marker->activeSelf())
        declinedInMarker_ = false;
    // Setting the clock back to 320 keeps this from firing again next frame. At half speed a full
    // run lasts about (320 - 1) * 2 = 638 seconds of game time.
    if (totalTime < 1.0f && timeUp) {
        startTime = false;
        engine().setTimeScale(0.0f);
        SetActive(TimeIsUpPanel, true);
        totalTime = kClockStart;
    }
    // 320 gives 5 and 20, shown as "5 : 20"; seconds are not padded, so 65 reads "1 : 5".
    minutes = std::trunc(totalTime / 60.0f);
    seconds = std::trunc(std::fmod(totalTime, 60.0f));
    if (Text* t = clockText.get())
        t->text = std::to_string(static_cast<int>(minutes)) + " : " +
                  std::to_string(static_cast<int>(seconds));
    // Scaled frame time: the clock stands still while a panel pauses the game.
    if (startTime) totalTime -= time().deltaTime / 2.0f;
}

void QuickDelivery::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.gameObject().tag;
    if (tag == "QuickDeliveryBox") {
        if (declinedInMarker_) return;  // shown again around the truck that declined
        SetActive(quickDeliveryQuestionBoxes, false);
        SetActive(quickDeliveryPanel, true);
        engine().setTimeScale(0.0f);
    } else if (tag == "QuickDeliveryBoxEnd" && !dropOffsToHide_) {
        // Until they hide, a second collider of this truck arriving in them is no new run.
        ReachDropOff();
    }
}

void QuickDelivery::OnTriggerExit(Collider& other) {
    if (other.gameObject().tag != "QuickDeliveryBox") return;
    declinedInMarker_ = false;
    engine().setTimeScale(1.0f);
    SetActive(quickDeliveryQuestionBoxes, true);
}

// The marker hid itself on entry, and a hidden volume sends no exit: shown again at once,
// it stays silent until the truck has driven out of it, then offers again.
void QuickDelivery::CloseQuickDeliveryPanel() {
    SetActive(quickDeliveryPanel, false);
    engine().setTimeScale(1.0f);
    // Set before the marker reappears, so that an entry raised by showing it around the truck is
    // ignored. Update clears the flag while the marker is hidden, so both steps belong in the same
    // call.
    declinedInMarker_ = true;
    SetActive(quickDeliveryQuestionBoxes, true);
}

void QuickDelivery::LoadQuickCargo() {
    // Steps from 1 to 5 and back to 1; the arrays below are indexed with num - 1. It advances on
    // accepting, not on delivering, so a run lost on route 2 is followed by route 3.
    num = num < kRoutes ? num + 1 : 1;
    Log::Write("quick deliv obj num= " + std::to_string(num));
    SetActive(quickDeliveryPanel, false);
    engine().setTimeScale(1.0f);
    startTime = true;
    // Armed again for every run: closing a time-up panel disarms it.
    timeUp = true;
    SetActive(CountDownQuickDeliveryObj, true);
    SetAllActive(downTownArrowTrucks, false);
    SetActive(missionBoxConstruction, false);
    SetActive(missionBoxWareHouse, false);
    MoveTo(quickDeliveryQuestionBoxes, spawnBoxes[num - 1], true);
    for (int r = 0; r < kRoutes; ++r) SetActive(quickDeliveryEndObjects[r], r == num - 1);
    // Truck numbers start at 1 and the arrays at 0. Trucks whose flag is off keep their barrels
    // and arrows as they were.
    for (int n = 1; n <= 14; ++n)
        if (MenuSceneFlags::Truck(n)) {
            SetActive(barrelsTrucks[n - 1], true);
            SetActive(quickDeliveryArrowTrucks[n - 1], true);
        }
}

void QuickDelivery::ReachDropOff() {
    SetActive(quickDeliveryDonePanel, true);
    // Without this, a clock just under 1 at arrival would raise the time-up panel over the
    // completion panel at the next Update, which does not look at startTime.
    totalTime = kClockStart;
    startTime = false;
    SetActive(CountDownQuickDeliveryObj, false);
    dropOffsToHide_ = true;  // at this truck's next frame, once every handler has run
    SetAllActive(barrelsTrucks, false);
    SetActive(quickDeliveryQuestionBoxes, true);
    TotalScoreOpenWorld::totalScoreOpenWorld =
        WrapAdd(TotalScoreOpenWorld::totalScoreOpenWorld, kReward);
    CurrentRecord().gold = WrapAdd(CurrentRecord().gold, ScoringSystem::levelScore);
    MoneyFeed::Post(kReward, "Quick delivery");
    SaveRecord();
    engine().setTimeScale(0.0f);
}

void QuickDelivery::ShowOtherActivities() {
    SetActive(missionBoxConstruction, true);
    SetActive(missionBoxWareHouse, true);
}

void QuickDelivery::CloseQuickDeliveryDonePanel() {
    SetActive(quickDeliveryQuestionBoxes, true);
    SetActive(quickDeliveryDonePanel, false);
    SetAllActive(quickDeliveryArrowTrucks, false);
    SetAllActive(downTownArrowTrucks, true);
    ShowOtherActivities();
    engine().setTimeScale(1.0f);
}

// Clears away a failed run without pay. ReachDropOff did not run, so the barrels, drop-offs and
// countdown are hidden here. The clock needs no reset, as Update did that when time ran out.
void QuickDelivery::CloseTimeIsUpPanel() {
    SetActive(quickDeliveryQuestionBoxes, true);
    timeUp = false;
    SetActive(TimeIsUpPanel, false);
    engine().setTimeScale(1.0f);
    SetActive(CountDownQuickDeliveryObj, false);
    ShowOtherActivities();
    SetAllActive(quickDeliveryArrowTrucks, false);
    SetAllActive(barrelsTrucks, false);
    SetAllActive(quickDeliveryEndObjects, false);
    SetAllActive(downTownArrowTrucks, true);
}

void QuickDelivery::ListOperations(OperationList& ops) {
    ops.add("LoadQuickCargo", &QuickDelivery::LoadQuickCargo);
    ops.add("CloseQuickDeliveryPanel", &QuickDelivery::CloseQuickDeliveryPanel);
    ops.add("CloseQuickDeliveryDonePanel", &QuickDelivery::CloseQuickDeliveryDonePanel);
    ops.add("CloseTimeIsUpPanel", &QuickDelivery::CloseTimeIsUpPanel);
}

// The first name is passed apart from the stem because the fields are not numbered alike: the
// barrels begin at barrelsTruck1, while the drop-offs go quickDeliveryEndObject,
// quickDeliveryEndObject2 and so on.
void QuickDelivery::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireNumbered(missing, barrelsTrucks, "barrelsTruck1", "barrelsTruck");
    RequireNumbered(missing, quickDeliveryArrowTrucks, "quickDeliveryArrowTruck1",
                    "quickDeliveryArrowTruck");
    RequireNumbered(missing, downTownArrowTrucks, "downTownArrowTruck1", "downTownArrowTruck");
    RequireRef(missing, "quickDeliveryQuestionBoxes", quickDeliveryQuestionBoxes);
    RequireNumbered(missing, quickDeliveryEndObjects, "quickDeliveryEndObject",
                    "quickDeliveryEndObject");
    RequireNumbered(missing, spawnBoxes, "spawnBox", "spawnBox");
    RequireRef(missing, "quickDeliveryPanel", quickDeliveryPanel);
    RequireRef(missing, "quickDeliveryDonePanel", quickDeliveryDonePanel);
    RequireRef(missing, "TimeIsUpPanel", TimeIsUpPanel);
    RequireRef(missing, "CountDownQuickDeliveryObj", CountDownQuickDeliveryObj);
    RequireRef(missing, "clockText", clockText);
    RequireRef(missing, "missionBoxConstruction", missionBoxConstruction);
    RequireRef(missing, "missionBoxWareHouse", missionBoxWareHouse);
}

}  // namespace gh
