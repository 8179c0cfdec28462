#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/object_refs.h"
#include "game/reference_check.h"

namespace gh {

/// The fuel gauge of the open-world HUD. The tank holds seconds of driving: it drains only
/// while the truck moves faster than kDrainAboveMph, fills quickly at a gas station, and
/// when empty the pedals go inert until a paid refill.
class FuelTimer final : public Component, public ReferenceChecked {
public:
    static constexpr float kDrainAboveMph = 3.0f;
    /// Seconds of fuel a station adds per second.
    static constexpr float kFillRate = 30.0f;
    static constexpr int kRefillPrice = 100;

    float maxTime = 20.0f;
    float timeLeft = 0.0f;
    /// The image on this object, looked up at start.
    Ref<Image> timerBar;
    ObjectRef fuelText;
    ObjectRef lowFuelText;
    ObjectRef lowFuelSound;
    ObjectRef tankFullText;
    ObjectRef pumpBellSound;
    ObjectRef acceleratie;
    ObjectRef frana;
    ObjectRef acceleratieFalsa;
    ObjectRef franaFalsa;
    ObjectRef refillPannel;
    ObjectRef refillPannelConfirmed;

    void Start() override;
    void Update() override;
    void ListOperations(OperationList& ops) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "FuelTimer"; }

    /// Paid refill: 100 from the open-world total fills the tank and restores the pedals.
    void RefillGas();
    void CloseRefilPannelConfirmed();

private:
    void ShowFill();
    void SetPedalsWorking(bool working);
    void SetLowFuelWarning(bool on);
};

}  // namespace gh
