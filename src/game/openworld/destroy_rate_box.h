#pragma once
#include <vector>

#include "engine/core/component.h"
#include "game/object_refs.h"
#include "game/reference_check.h"

namespace gh {

/// The rating-prompt zone: the truck entering it shows the rating panel (without pausing).
class DestroyRateBox final : public Component, public ReferenceChecked {
public:
    ObjectRef RatePannel;

    void OnTriggerEnter(Collider& other) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "DestroyRateBox"; }
};

}  // namespace gh
