/*
 * Attaches the fuel components in code: WireFuel adds a FuelTimer to the gauge object and copies
 * the links into it, and WireGasStation makes a volume a gas station.
 */
#include "game/openworld/activity_wiring.h"
#include "game/openworld/fuel_timer.h"
#include "game/openworld/gas_station_box.h"

namespace gh {

// links.gauge must be set and carry the bar's Image, which FuelTimer looks up itself in Start.
// tankSeconds becomes maxTime, the divisor for the bar, so it must be above zero.
FuelTimer& WireFuel(const FuelLinks& links) {
    auto& fuel = links.gauge->AddComponent<FuelTimer>();
    fuel.maxTime = links.tankSeconds;
    fuel.fuelText = links.fuelSign;
    fuel.lowFuelText = links.lowFuelSign;
    fuel.lowFuelSound = links.lowFuelSound;
    fuel.tankFullText = links.tankFullSign;
    fuel.pumpBellSound = links.pumpBell;
    fuel.acceleratie = links.forward;
    fuel.frana = links.backward;
    fuel.acceleratieFalsa = links.forwardFake;
    fuel.franaFalsa = links.backwardFake;
    fuel.refillPannel = links.refillPanel;
    fuel.refillPannelConfirmed = links.refillConfirmedPanel;
    return fuel;
}

void WireGasStation(GameObject& volume) {
    volume.AddComponent<GasStationBox>();
}

}  // namespace gh
