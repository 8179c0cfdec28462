/*
 * Copies the brake input, held to 0..1, into the lamp material each frame: half brake gives the
 * midpoint colour and half the emissive light.
 */
#include "game/vehicle/accessory_brake_lights.h"

#include <algorithm>

#include "game/vehicle/car_controller.h"

namespace gh {

void BrakeLights::Update() {
    CarController* c = car.get();
    if (!c || !lamp) return;
    const float b = std::clamp(c->BrakeInput, 0.0f, 1.0f);
    lamp->color = glm::mix(offColor, onColor, b);
    lamp->emissive = onEmissive * b;
}

void BrakeLights::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "car", car);
    RequireRef(missing, "lamp", lamp);
}

}  // namespace gh
