/*
 * Turns the object every frame, scaling speed by deltaTime only for per-second spinners.
 */
#include "game/vehicle/ambient_spinner.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace gh {

void Spinner::Update() {
    transform().rotate(axis_, perSecond_ ? speed * time().deltaTime : speed);
}

}  // namespace gh
