#include "game/vehicle/accessory_truck_engine_sound.h"

#include "game/vehicle/engine_sound.h"
#include "engine/core/game_object.h"
#include "game/vehicle/car_controller.h"

namespace gh {

void TruckEngineSound::Awake() {
    EngineSound* sound = gameObject().GetComponent<EngineSound>();
    if (!sound) sound = &gameObject().AddComponent<EngineSound>();
    // Read each frame through the handle: silence, not a dangling read, once the truck goes.
    Ref<CarController> c = car;
    sound->revsSource = [c] { return c ? c->Revs : 0.0f; };
    sound->accelSource = [c] { return c ? c->AccelInput : 0.0f; };
}

void TruckEngineSound::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "car", car);
}

}  // namespace gh
