#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/object_refs.h"
#include "game/reference_check.h"

namespace gh {

/// How the open world's gold counter looks: it swells and flashes green on a gain and red
/// on a loss, then eases back; below zero it stays red, and a note beside it names the loss
/// that took it there. The number itself is the total display's to write.
class BalanceLook final : public Component, public ReferenceChecked {
public:
    Ref<Text> goldText;
    Ref<Text> debtNote;
    /// Scaled for the swell: the counter's box, pivoted where the number starts.
    ObjectRef swellNode;
    glm::vec4 normalColor{1.0f};
    glm::vec4 gainColor{0.45f, 0.92f, 0.45f, 1.0f};
    glm::vec4 lossColor{1.0f, 0.36f, 0.3f, 1.0f};
    float flashSeconds = 0.7f;
    float swell = 0.22f;  ///< extra scale at the start of a flash

    void Start() override;
    void LateUpdate() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "BalanceLook"; }

    /// The note beside a balance below zero: the last loss and what it cost.
    static std::string DebtNote();

private:
    int32_t shown_ = 0;
    float flash_ = 0.0f;  // 1 at a change, easing to 0
    bool gain_ = true;
};

}  // namespace gh
