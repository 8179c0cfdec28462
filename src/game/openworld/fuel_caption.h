#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/object_refs.h"
#include "game/reference_check.h"

namespace gh {

/// Keeps the fuel gauge labelled: the gauge's signs (fuel, low, full) come and go with the
/// level, and none shows on a full tank or between a tenth and a fifth of it; the caption
/// stands in their place whenever none of them does.
class FuelCaption final : public Component, public ReferenceChecked {
public:
    ObjectRef caption;
    std::array<ObjectRef, 3> signs;

    void LateUpdate() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "FuelCaption"; }
};

}  // namespace gh
