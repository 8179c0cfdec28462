#pragma once
#include "engine/core/component.h"
#include "game/openworld/truck_presence.h"

namespace gh {

/// A gas station's volume: while the truck is inside, the fuel gauge fills.
class GasStationBox final : public Component {
public:
    /// The truck is inside a station; one flag for every station, so leaving any clears it.
    static bool charging;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override { presence_.Clear(); }
    const char* typeName() const override { return "GasStationBox"; }

private:
    TruckPresence presence_;
};

}  // namespace gh
