/*
 * Shows the speed that CarController publishes in a static member, so no truck handle is needed.
 */
#include "game/vehicle/accessory_speed_readout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/vehicle/car_controller.h"

namespace gh {

void SpeedReadout::Update() {
    const float mph = std::max(0.0f, CarController::VitezaActuala);
    const int whole = static_cast<int>(std::lround(mph));
    // shown_ starts at -1, which the clamped speed cannot produce, so the first number gets
    // written.
    if (Text* t = number.get(); t && whole != shown_) {
        t->text = std::to_string(whole);
        shown_ = whole;
    }
    // With the defaults, 30 mph fills 0.75 * 0.5 = 0.375 of the ring.
    if (Image* g = gauge.get())
        g->fillAmount = gaugeSweep * std::clamp(mph / std::max(gaugeFullMph, 1.0f), 0.0f, 1.0f);
}

void SpeedReadout::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "number", number);
}

}  // namespace gh
