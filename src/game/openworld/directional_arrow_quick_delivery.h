#pragma once
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "game/object_refs.h"
#include "game/reference_check.h"

namespace gh {

/// A truck's quick-delivery arrow: every frame it faces the drop-off of the current route.
class DirectionalArrowQuickDelivery final : public Component, public ReferenceChecked {
public:
    /// target, target2 .. target5: what the arrow faces on route 1..5.
    std::array<ObjectRef, 5> targets;

    void Update() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "DirectionalArrowQuickDelivery"; }
};

}  // namespace gh
