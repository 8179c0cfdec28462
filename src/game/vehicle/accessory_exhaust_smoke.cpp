/*
 * Sets the emitter's rate and puff colour each frame from the drive model's Revs and AccelInput,
 * both held to 0..1.
 */
#include "game/vehicle/accessory_exhaust_smoke.h"

#include <algorithm>

#include "engine/render/particle_emitter.h"
#include "game/vehicle/car_controller.h"

namespace gh {

void ExhaustSmoke::Update() {
    CarController* c = car.get();
    ParticleEmitter* e = emitter.get();
    if (!c || !e) return;
    const float revs = std::clamp(c->Revs, 0.0f, 1.0f);
    const float throttle = std::clamp(c->AccelInput, 0.0f, 1.0f);
    e->emitting = true;
    // The larger of the revs and 0.6 of the throttle counts: revs 0.2 at full throttle give 3 + 13
    // * 0.6 = 10.8 puffs a second.
    e->rate = idleRate + (fullRate - idleRate) * std::max(revs, throttle * 0.6f);
    // Sooty under load, a pale haze at idle.
    const float soot = 0.25f + 0.45f * throttle;
    e->startColor = {0.5f - 0.3f * soot, 0.5f - 0.3f * soot, 0.52f - 0.3f * soot,
                     0.3f + 0.35f * soot};
}

void ExhaustSmoke::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "car", car);
    RequireRef(missing, "emitter", emitter);
}

}  // namespace gh
