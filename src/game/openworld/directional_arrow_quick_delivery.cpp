/*
 * Turns the arrow towards the current route's target, route 1 using targets[0]; with a route
 * outside 1 to 5 or an unset target its rotation is left alone.
 */
#include "game/openworld/directional_arrow_quick_delivery.h"

#include "game/openworld/look_at.h"
#include "game/openworld/quick_delivery.h"

namespace gh {

void DirectionalArrowQuickDelivery::Update() {
    int route = QuickDelivery::num;
    if (route < 1 || route > 5) return;
    if (GameObject* target = targets[route - 1].get())
        LookAt(transform(), target->transform().position());
}

void DirectionalArrowQuickDelivery::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireNumbered(missing, targets, "target", "target");
}

}  // namespace gh
