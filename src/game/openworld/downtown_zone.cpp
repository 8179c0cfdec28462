/*
 * Shows all the downtown arrows at start and hides them when a collider tagged Player enters;
 * leaving the zone does not bring them back.
 */
#include "game/openworld/downtown_zone.h"

#include "engine/physics/collider.h"

namespace gh {

void DowntownZone::Start() {
    SetAllActive(downTownArrows, true);
}

void DowntownZone::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag == "Player") SetAllActive(downTownArrows, false);
}

void DowntownZone::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireNumbered(missing, downTownArrows, "downTownArrow", "downTownArrowTruck");
}

}  // namespace gh
