#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/reference_check.h"

namespace gh {

/// The earnings and balance lines of a level-complete panel. It credits nothing: the
/// finish zone has already added the earnings to gold once, so the balance shown includes
/// them.
class LevelCompleteScore final : public Component, public ReferenceChecked {
public:
    Ref<Text> levelCompleteScoreText;
    Ref<Text> totalScoreText;
    /// The balance last shown.
    int32_t num = 0;

    void Update() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "LevelCompleteScore"; }
};

}  // namespace gh
