#pragma once
#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/reference_check.h"

namespace gh {

class GameObject;

/// Marks the level-select tiles from the save record: a badge on every level won in
/// order, and a "next" badge on the first level not yet won. Every tile stays playable.
class LevelMarks final : public Component, public ReferenceChecked {
public:
    static constexpr int kLevels = 12;
    std::array<Ref<GameObject>, kLevels> wonBadges;
    std::array<Ref<GameObject>, kLevels> nextBadges;

    void Update() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "LevelMarks"; }

private:
    int32_t shown_ = -1;  // completedLevel the badges show
};

}  // namespace gh
