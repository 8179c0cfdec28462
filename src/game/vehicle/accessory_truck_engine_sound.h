#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/reference_check.h"

namespace gh {

class CarController;

/// Feeds the truck's drive model to the EngineSound on this object: its pitch follows
/// Revs and its gain Revs and AccelInput. Sits on its own object under the truck so the
/// engine note comes from the bonnet.
class TruckEngineSound final : public Component, public ReferenceChecked {
public:
    Ref<CarController> car;

    /// Adds the EngineSound (and its AudioSource) when missing and hands it the readers.
    void Awake() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "TruckEngineSound"; }
};

}  // namespace gh
