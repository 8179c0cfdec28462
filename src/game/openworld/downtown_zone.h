#pragma once
#include <vector>

#include "engine/core/component.h"
#include "game/object_refs.h"
#include "game/reference_check.h"

namespace gh {

/// The downtown zone: entering it switches the downtown guidance arrows off. The cargo and
/// quick deliveries switch them on again after each delivery.
class DowntownZone final : public Component, public ReferenceChecked {
public:
    /// downTownArrow, downTownArrowTruck2 .. downTownArrowTruck14 (truck n at n - 1).
    TruckObjects downTownArrows;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "DowntownZone"; }
};

}  // namespace gh
