#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/reference_check.h"

namespace gh {

/// The open-world gold balance and its HUD line. While the open world runs the total is the
/// authority for gold: it is copied into the save record and saved every frame.
class TotalScoreOpenWorld final : public Component, public ReferenceChecked {
public:
    /// The open-world balance; loaded from the record's gold when this display starts.
    static int32_t totalScoreOpenWorld;

    Ref<Text> totalScoreText;

    void Start() override;
    void Update() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "TotalScoreOpenWorld"; }

private:
    void ShowTotal();
};

}  // namespace gh
