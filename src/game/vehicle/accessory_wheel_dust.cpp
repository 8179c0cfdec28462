/*
 * Turns the distance each wheel covers into whole dust puffs. Update adds to a fractional debt per
 * wheel in owed_, emits its whole part and carries the rest to the next frame.
 */
#include "game/vehicle/accessory_wheel_dust.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_emitter.h"
#include "game/vehicle/car_controller.h"

namespace gh {

namespace {
constexpr float kMetresPerSecondPerMph = 0.44704f;
}  // namespace

void WheelDust::Update() {
    CarController* c = car.get();
    ParticleEmitter* e = emitter.get();
    if (!c || !e || !dusty) return;
    const float speed = c->CurrentSpeed() * kMetresPerSecondPerMph;
    const float dt = time().deltaTime;
    for (int i = 0; i < 4; ++i) {
        WheelCollider* w = wheels[i].get();
        WheelHit hit;
        // GetGroundHit has to run before dusty, which reads the contact point it fills in.
        if (!w || speed < minSpeed || !w->GetGroundHit(hit) || !dusty(hit.point)) {
            owed_[i] = 0.0f;
            continue;
        }
        // At 10 m/s a rear wheel owes 3 puffs a second, or 0.05 a frame at 60 frames a second, so
        // one leaves about every 20 frames.
        owed_[i] += dt * speed * puffsPerMetre * (i < 2 ? 0.5f : 1.0f);
        const int puffs = static_cast<int>(owed_[i]);
        if (puffs <= 0) continue;
        owed_[i] -= static_cast<float>(puffs);
        // From just behind the tyre, where the tread lets go of the ground.
        e->EmitAt(hit.point - hit.forwardDir * (w->radius * 0.6f) + hit.normal * 0.4f, puffs);
    }
}

void WheelDust::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "car", car);
    RequireRef(missing, "emitter", emitter);
}

}  // namespace gh
