#pragma once
#include <vector>

#include "engine/core/component.h"
#include "game/object_refs.h"
#include "game/reference_check.h"

namespace gh {

/// Closes the block-finished panel and ends the finished-block camera view.
class BuildingComplete final : public Component, public ReferenceChecked {
public:
    ObjectRef constructionCompletePanel;
    ObjectRef constructionCamera;

    void Start() override;
    void ListOperations(OperationList& ops) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "BuildingComplete"; }

    void CloseBuildingCompletePanel();
};

}  // namespace gh
