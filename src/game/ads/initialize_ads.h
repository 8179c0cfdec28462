#pragma once
#include "engine/core/component.h"
#include "game/reference_check.h"

namespace gh {

/// Starts the ad-network client when its scene starts.
class InitializeAds final : public Component, public ReferenceChecked {
public:
    void Start() override;
    void ListUnsetReferences(std::vector<std::string>&) const override {}
    const char* typeName() const override { return "InitializeAds"; }
};

}  // namespace gh
