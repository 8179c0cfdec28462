#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/reference_check.h"

namespace gh {

/// The level manager: lives for the whole process and carries, between scenes, which
/// career level is being played and which menu screen the menu opens on.
class Manager final : public Component, public ReferenceChecked {
public:
    /// The most recently created level manager, or null before there is one.
    static Manager* Instance() { return instance_.get(); }

    /// 0-based career level being played (12 after the game-over loader).
    int32_t currentLevel = 0;
    /// Screen the menu opens on: 0 main, 1 level select, 2 shop.
    int32_t menuFocus = 0;

    /// Keeps its object across scene loads and becomes Instance (a second one replaces it).
    void Awake() override;
    void ListUnsetReferences(std::vector<std::string>&) const override {}
    const char* typeName() const override { return "Manager"; }

private:
    static Ref<Manager> instance_;
    static const bool registered_;
};

}  // namespace gh
