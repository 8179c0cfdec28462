#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/object_refs.h"
#include "game/reference_check.h"

namespace gh {

/// The timed quick delivery, on the truck: the start marker's volume offers a run, accepting
/// loads barrels and starts a clock that runs at half the game clock's speed, and reaching
/// the route's drop-off before time is up pays 1100.
class QuickDelivery final : public Component, public ReferenceChecked {
public:
    static constexpr float kClockStart = 320.0f;
    static constexpr int kRoutes = 5;
    static constexpr int32_t kReward = 1100;

    /// Clock seconds left; 320 at scene start.
    static float totalTime;
    /// The clock is running.
    static bool startTime;
    /// Current route 1..5 once a run was accepted; carries over between scene loads.
    static int32_t num;

    TruckObjects barrelsTrucks;             ///< barrelsTruck1 .. barrelsTruck14
    TruckObjects quickDeliveryArrowTrucks;  ///< quickDeliveryArrowTruck1 .. 14
    TruckObjects downTownArrowTrucks;       ///< downTownArrowTruck1 .. 14
    ObjectRef quickDeliveryQuestionBoxes;   ///< the start marker
    /// quickDeliveryEndObject, quickDeliveryEndObject2 .. 5: the drop-off of route 1..5.
    std::array<ObjectRef, kRoutes> quickDeliveryEndObjects;
    /// spawnBox, spawnBox2 .. 5: where the start marker goes when route 1..5 is accepted.
    std::array<ObjectRef, kRoutes> spawnBoxes;
    ObjectRef quickDeliveryPanel;
    ObjectRef quickDeliveryDonePanel;
    ObjectRef TimeIsUpPanel;
    ObjectRef CountDownQuickDeliveryObj;
    Ref<Text> clockText;
    ObjectRef missionBoxConstruction;
    ObjectRef missionBoxWareHouse;
    /// The clock as last shown.
    float minutes = 0.0f;
    float seconds = 0.0f;
    /// The time-up check is armed.
    bool timeUp = true;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void ListOperations(OperationList& ops) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "QuickDelivery"; }

    /// Accept button of the offer panel.
    void LoadQuickCargo();
    /// Decline button of the offer panel.
    void CloseQuickDeliveryPanel();
    void CloseQuickDeliveryDonePanel();
    void CloseTimeIsUpPanel();

private:
    void ReachDropOff();
    // The drop-offs hide after the step's trigger events, not inside one of them.
    bool dropOffsToHide_ = false;
    // The offer was declined with the truck still inside the marker.
    bool declinedInMarker_ = false;
    void ShowOtherActivities();
};

}  // namespace gh
