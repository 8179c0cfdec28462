/*
 * Words and draws the goal that a GoalTracker reports. Show runs at start and in each LateUpdate:
 * it refreshes the tracker first, then sets the panel, signs, dial and texts from that one
 * reading. The static helpers turn a goal kind or a distance into text and hold no state of their
 * own, though PayText reads the saved build progress and the current quick-delivery route.
 */
#include "game/openworld/compass_display.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "game/openworld/building_stages.h"
#include "game/openworld/mission_box_end.h"
#include "game/openworld/quick_delivery.h"
#include "game/openworld/quick_delivery_end.h"
#include "game/state/save_state.h"

namespace gh {

const char* CompassDisplay::NameOf(GoalKind kind) {
    // Without a default case, compilers can warn when a new GoalKind is not worded here; the
    // return after the switch covers values outside the enum.
    switch (kind) {
        case GoalKind::None:
            return "";
        case GoalKind::Warehouse:
            return "WAREHOUSE";
        case GoalKind::CargoDropOff:
            return "DROP-OFF";
        case GoalKind::SiteDropOff:
            return "BUILDING SITE";
        case GoalKind::QuickDropOff:
            return "QUICK DROP-OFF";
        case GoalKind::GasStation:
            return "GAS STATION";
    }
    return "";
}

// Rounds to whole metres first, then from 100 up to the nearest ten: 99.4 gives "99 m", 104 gives
// "100 m" and 105 gives "110 m".
std::string CompassDisplay::DistanceText(float metres) {
    const int m = static_cast<int>(std::lround(metres));
    return std::to_string(m < 100 ? m : (m + 5) / 10 * 10) + " m";
}

// Takes the place where the load is due, not the goal on show; kinds that are no drop-off fall
// through to the prompt.
std::string CompassDisplay::PayText(GoalKind due) {
    switch (due) {
        case GoalKind::CargoDropOff:
            return "Delivery pays " + std::to_string(MissionBoxEnd::kReward);
        case GoalKind::SiteDropOff: {
            // The stage reached by this load; past the last one the last is paid again.
            const int next = std::min(SaveState::buildProgress + 1, BuildingStages::kLastStage);
            return "Delivery pays " + std::to_string(BuildingStages::Bonus(next));
        }
        case GoalKind::QuickDropOff: {
            // The fifth route's drop-off pays a bonus on top.
            const int32_t pay =
                QuickDelivery::kReward + (QuickDelivery::num == 5 ? QuickDeliveryEnd::kReward : 0);
            return "Delivery pays " + std::to_string(pay) + " in time";
        }
        default:
            return "No load on board";
    }
}

// The sign, name and distance follow kind(), while the pay line follows due(). Without a tracker
// nothing is touched, and each other reference may be unset on its own.
void CompassDisplay::Show() {
    GoalTracker* t = tracker.get();
    if (!t) return;
    t->Refresh();  // the truck has moved since the tracker's own update
    const GoalKind kind = t->kind();
    SetActive(panel, kind != GoalKind::None);
    // Starts at 1 because None has no sign; when the goal is None this switches every sign off.
    for (int k = 1; k < kGoalKinds; ++k) SetActive(signs[k], k == static_cast<int>(kind));
    // UI angles turn counter-clockwise; the bearing is clockwise.
    if (GameObject* d = dial.get()) d->transform().setLocalEulerAngles({0, 0, -t->bearing()});
    if (Text* n = nameText.get()) n->text = NameOf(kind);
    if (Text* d = distanceText.get()) d->text = DistanceText(t->distance());
    if (Text* p = payText.get()) p->text = PayText(t->due());
}

void CompassDisplay::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "tracker", tracker);
    RequireRef(missing, "dial", dial);
    RequireRef(missing, "nameText", nameText);
    RequireRef(missing, "distanceText", distanceText);
    RequireRef(missing, "payText", payText);
    RequireRef(missing, "panel", panel);
    // Slot 0 is skipped, as it belongs to None and is meant to stay empty.
    for (int k = 1; k < kGoalKinds; ++k)
        if (!signs[k]) missing.push_back("signs" + std::to_string(k));
}

}  // namespace gh
