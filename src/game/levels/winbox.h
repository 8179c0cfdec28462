#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/reference_check.h"

namespace gh {

class GameObject;

/// The finish zone of a career level: the truck entering it wins the level, pays the
/// cargo value into the gold and stops the level behind the end menu.
class Winbox final : public Component, public ReferenceChecked {
public:
    /// The end-of-level menu; its parent holds the level's other panels as siblings.
    Ref<GameObject> endMenu;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "Winbox"; }

    /// The win itself, as the truck's entry runs it (every entry pays again).
    void Win();
};

}  // namespace gh
