/*
 * Poses the steering wheel and speed needle from the drive model and shows the cab's interior only
 * to a camera inside it. LateUpdate asks whether the main camera's ChaseCamera is in this truck's
 * cab, switches the renderers when that answer changes, and skips the posing while they are
 * hidden.
 */
#include "game/vehicle/accessory_cab_instruments.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicle/camera_chase_camera.h"
#include "game/vehicle/car_controller.h"

namespace gh {

namespace {

bool SeenFromTheCab(const Engine& engine, const GameObject* truck) {
    const Camera* cam = Camera::main(engine);
    const ChaseCamera* chase = cam ? cam->gameObject().GetComponent<ChaseCamera>() : nullptr;
    return chase && chase->inCab && chase->target.get() == truck;
}

}  // namespace

void CabInstruments::LateUpdate() {
    CarController* c = car.get();
    if (!c) return;
    const bool show = SeenFromTheCab(engine(), truck.get());
    // shown_ starts true, so a first frame seen from outside switches the renderers off, while one
    // seen from the cab leaves them as they are.
    if (show != shown_) {
        shown_ = show;
        for (const Ref<GameObject>& o : inside)
            if (GameObject* g = o.get())
                if (auto* r = g->GetComponent<MeshRenderer>()) r->setEnabled(show);
    }
    if (!show) return;
    // The floor of one degree rules out a division by zero. With the defaults, a steer angle of 15
    // turns the wheel by half of 270, or 135 degrees.
    const float maxSteer = std::max(fullLockDegrees, 1.0f);
    // A right turn is clockwise as the driver sees it: negative about the wheel's z,
    // which points away from the driver.
    const float turn =
        -glm::radians(std::clamp(c->CurrentSteerAngle() / maxSteer, -1.0f, 1.0f) * lockDegrees);
    // The turn is applied first and the tilt second, so the wheel spins about its own leaning
    // axis.
    if (GameObject* w = steeringWheel.get())
        w->transform().localRotation = glm::angleAxis(-wheelTilt, glm::vec3(1.0f, 0.0f, 0.0f)) *
                                       glm::angleAxis(turn, glm::vec3(0.0f, 0.0f, 1.0f));
    if (GameObject* n = needle.get()) {
        const float share = std::clamp(std::abs(c->CurrentSpeed()) / dialFullMph, 0.0f, 1.0f);
        // The needle runs from +135 degrees at rest through 0 at 30 mph to -135 at 60 and beyond,
        // with the default dial.
        const float a = glm::radians(0.5f * dialSweepDegrees - share * dialSweepDegrees);
        n->transform().localRotation = glm::angleAxis(a, glm::vec3(0.0f, 0.0f, 1.0f));
    }
}

void CabInstruments::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "car", car);
    RequireRef(missing, "truck", truck);
    RequireRef(missing, "steeringWheel", steeringWheel);
    RequireRef(missing, "needle", needle);
}

}  // namespace gh
