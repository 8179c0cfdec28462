/*
 * Copies each wheel mesh's local position to its guard in LateUpdate. Steering guards also take
 * the current steer angle about y, and the others get the identity rotation. The wheel's own
 * rotation is not copied, so a guard does not roll with the tyre.
 */
#include "game/vehicle/accessory_mudguards.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "game/vehicle/car_controller.h"

namespace gh {

void Mudguards::LateUpdate() {
    CarController* c = car.get();
    if (!c) return;
    const glm::quat steer =
        glm::angleAxis(glm::radians(c->CurrentSteerAngle()), glm::vec3(0.0f, 1.0f, 0.0f));
    for (const Guard& g : guards) {
        GameObject* guard = g.guard.get();
        GameObject* wheel = g.wheel.get();
        if (!guard || !wheel) continue;
        // The drive model places wheel meshes in world space; their local position is the
        // suspension's travel as seen from the truck body.
        guard->transform().localPosition = wheel->transform().localPosition;
        guard->transform().localRotation = g.steers ? steer : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
}

void Mudguards::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "car", car);
    static const char* kGuard[] = {"guards[0].guard", "guards[1].guard", "guards[2].guard",
                                   "guards[3].guard"};
    static const char* kWheel[] = {"guards[0].wheel", "guards[1].wheel", "guards[2].wheel",
                                   "guards[3].wheel"};
    // A slot with both handles empty counts as unused and is not reported. A half-filled one is
    // checked for its other handle: a guard without a wheel in slot 2 is named "guards[2].wheel".
    for (int i = 0; i < 4; ++i)
        if (guards[i].guard)
            RequireRef(missing, kWheel[i], guards[i].wheel);
        else if (guards[i].wheel)
            RequireRef(missing, kGuard[i], guards[i].guard);
}

}  // namespace gh
