#include "game/openworld/down_town_collider.h"

#include "engine/physics/collider.h"

namespace gh {

void DownTownCollider::Start() {
    SetAllActive(downTownArrows, true);
}

void DownTownCollider::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag == "Player") SetAllActive(downTownArrows, false);
}

void DownTownCollider::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireNumbered(missing, downTownArrows, "downTownArrow", "downTownArrowTruck");
}

}  // namespace gh
