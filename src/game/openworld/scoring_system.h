#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/reference_check.h"

namespace gh {

/// The cargo value of the load being driven, and its HUD line. The text changes only when
/// a coin is picked up or a cargo item is lost.
class ScoringSystem final : public Component, public ReferenceChecked {
public:
    /// Cargo value of the current load; may be negative. Survives scene loads.
    static int32_t levelScore;

    Ref<Text> levelScoreText;

    void Start() override;
    void Update() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "ScoringSystem"; }

private:
    void ShowScore();
};

}  // namespace gh
