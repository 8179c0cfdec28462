#include "game/openworld/mission_box.h"

#include "engine/physics/collider.h"
#include "game/openworld/mission_box_end.h"

namespace gh {

void MissionBox::Start() {
    // Every visit starts again at mission 1. The drop-off cannot do this in its own start
    // step: that runs at its first activation, after the pick-up has chosen the cargo.
    MissionBoxEnd::ClearMissionProgress();
    SetActive(missionBoxEnd, false);
    SetAllActive(missionCargos, false);
    SetAllActive(missionArrows, false);
    SetAllActive(quickDeliveryArrowTrucks, false);
}

void MissionBox::OnTriggerEnter(Collider& other) {
    if (!presence_.Enter(other)) return;  // once per truck, however many colliders
    SetActive(missionBoxEnd, true);
    SetActive(QuickDeliveryQuestionBoxes, false);
    SetAllActive(missionArrows, true);
    SetAllActive(downTownArrows, false);
    SetActive(constructionMissionBox, false);
    SetActive(warehouseMissionBox, false);
    const auto& done = MissionBoxEnd::missionComplete;
    for (int k = 1; k <= kMissions; ++k) {
        bool due = k == 1 ? !done[0] : done[k - 2] && !done[k - 1];
        // A delivered mission's cargo has been removed and reads null.
        if (due) SetActive(missionCargos[k - 1], true);
    }
}

void MissionBox::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireNumbered(missing, missionCargos, "missionCargo", "missionCargo");
    ListUnsetGuides(missing);
}

}  // namespace gh
