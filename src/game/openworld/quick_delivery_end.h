#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "game/object_refs.h"
#include "game/openworld/truck_presence.h"
#include "game/reference_check.h"

namespace gh {

/// A second quick-delivery drop-off trigger with a smaller reward (250), reacting to the
/// truck itself. It ends the run like the main drop-off and moves the start marker through
/// the five spawn places on its first five deliveries.
class QuickDeliveryEnd final : public Component, public ReferenceChecked {
public:
    static constexpr int32_t kReward = 250;

    /// Deliveries through this trigger since it started.
    static int32_t num;

    ObjectRef quickDeliveryEndPanel;
    /// A start-box object shown on delivery.
    ObjectRef quickDeliveryBox;
    // Every truck's barrels and arrows, so that a run ends cleanly whichever truck drove it.
    TruckObjects barrelsTrucks;                        ///< barrelsTruck1 .. barrelsTruck14
    TruckObjects quickDeliveryArrowTrucks;             ///< quickDeliveryArrowTruck1 .. 14
    TruckObjects downTownArrowTrucks;                  ///< downTownArrowTruck1 .. 14
    std::array<ObjectRef, 5> quickDeliveryEndObjects;  ///< quickDeliveryEndObject .. 5
    ObjectRef quickDeliveryQuestionBoxes;
    std::array<ObjectRef, 5> spawnBoxes;  ///< spawnBox .. spawnBox5
    ObjectRef CountDownQuickDeliveryObj;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { presence_.Exit(other); }
    void OnDisable() override { presence_.Clear(); }
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "QuickDeliveryEnd"; }

private:
    TruckPresence presence_;
};

}  // namespace gh
