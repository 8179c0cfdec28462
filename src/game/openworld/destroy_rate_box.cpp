/*
 * Shows the rating panel whenever a collider tagged Player enters the trigger; hiding it again is
 * left to other code.
 */
#include "game/openworld/destroy_rate_box.h"

#include "engine/physics/collider.h"

namespace gh {

void DestroyRateBox::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag == "Player") SetActive(RatePannel, true);
}

void DestroyRateBox::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "RatePannel", RatePannel);
}

}  // namespace gh
