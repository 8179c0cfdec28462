/*
 * Keeps the shared charging flag in step with the truck: an entry that presence_ accepts raises
 * it, an accepted exit lowers it, and Start or the registered static reset clears it.
 */
#include "game/openworld/gas_station_box.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/process_state.h"

namespace gh {

bool GasStationBox::charging = false;

namespace {
const bool registered = RegisterStaticReset([] { GasStationBox::charging = false; });
}  // namespace

void GasStationBox::Start() {
    charging = false;
}

void GasStationBox::OnTriggerEnter(Collider& other) {
    if (presence_.Enter(other)) charging = true;
}

void GasStationBox::OnTriggerExit(Collider& other) {
    if (presence_.Exit(other)) charging = false;
}

}  // namespace gh
