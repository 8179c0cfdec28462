#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/reference_check.h"

namespace gh {

class GameObject;

/// Shows the steering control the player chose in the menu's settings when the level
/// starts: the wheel for "Controller" 1, the left / right buttons for 0. Read at start, not
/// when the scene is built, since a level may be built on a loading thread.
class SteeringChoice final : public Component, public ReferenceChecked {
public:
    Ref<GameObject> volanButton;
    Ref<GameObject> leftRightButtons;

    void Start() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "SteeringChoice"; }
};

}  // namespace gh
