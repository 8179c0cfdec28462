#pragma once
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "game/object_refs.h"
#include "game/openworld/pickup_guides.h"
#include "game/openworld/truck_presence.h"
#include "game/reference_check.h"

namespace gh {

/// The warehouse pick-up of the twelve cargo missions: the truck entering it loads the next
/// mission's cargo and shows the drop-off and the mission arrows, and hides the other
/// activities' start points while the load is carried.
class MissionBox final : public Component, public ReferenceChecked, public PickupGuides {
public:
    static constexpr int kMissions = 12;

    /// missionCargo, missionCargo2 .. missionCargo12: the cargo object of mission k at k - 1.
    std::array<ObjectRef, kMissions> missionCargos;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { presence_.Exit(other); }
    void OnDisable() override { presence_.Clear(); }
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "MissionBox"; }

private:
    TruckPresence presence_;
};

}  // namespace gh
