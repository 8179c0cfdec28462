#pragma once
#include <vector>

#include "engine/core/component.h"
#include "game/object_refs.h"
#include "game/openworld/pickup_guides.h"
#include "game/openworld/prefab.h"
#include "game/openworld/truck_presence.h"
#include "game/reference_check.h"

namespace gh {

/// The construction pick-up: every entry of the truck loads one more copy of the building
/// material and shows the construction drop-off, hiding the other activities' start points.
class MissionBoxConstruction final : public Component,
                                     public ReferenceChecked,
                                     public PickupGuides {
public:
    /// The tag the material copies carry; the drop-off removes one of them per delivery.
    static constexpr const char* kMaterialTag = "ConstructionBoxes";

    /// Template of the building material; each copy must be tagged "ConstructionBoxes".
    Prefab constructionCargo;
    ObjectRef constructionCargoSpawn;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { presence_.Exit(other); }
    void OnDisable() override { presence_.Clear(); }
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "MissionBoxConstruction"; }

private:
    TruckPresence presence_;
};

}  // namespace gh
