#pragma once
#include <vector>

#include "engine/core/component.h"
#include "game/object_refs.h"
#include "game/reference_check.h"

namespace gh {

/// The rating panel's buttons. Either answer removes the rating zone for the rest of the
/// scene; rating also opens the game's store page.
class RateGameOpenWorld final : public Component, public ReferenceChecked {
public:
    ObjectRef RatePannel;
    /// The rating-prompt zone's object.
    ObjectRef rateBox;

    void Start() override;
    void ListOperations(OperationList& ops) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "RateGameOpenWorld"; }

    void RateGameOpenW();
    void CloseRatePannelOpenW();
};

}  // namespace gh
