/*
 * Shows the caption while no sign is switched on, checking in LateUpdate so that changes made to
 * the signs during Update already count.
 */
#include "game/openworld/fuel_caption.h"

#include <algorithm>

namespace gh {

void FuelCaption::LateUpdate() {
    const bool signShowing = std::any_of(signs.begin(), signs.end(), [](const ObjectRef& s) {
        const GameObject* o = s.get();
        return o && o->activeSelf();
    });
    SetActive(caption, !signShowing);
}

void FuelCaption::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "caption", caption);
    RequireNumbered(missing, signs, "sign1", "sign");
}

}  // namespace gh
