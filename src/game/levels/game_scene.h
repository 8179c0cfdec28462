#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/reference_check.h"

namespace gh {

class CanvasGroup;

/// A career level's fade-in, and a second way to report the level completed and leave.
class GameScene final : public Component, public ReferenceChecked {
public:
    /// The group faded from opaque to clear; the first active one in the scene at start.
    Ref<CanvasGroup> fadeGroup;
    float fadeInDurration = 2.0f;  ///< seconds
    bool gameStarted = false;

    void Start() override;
    void Update() override;
    void ListOperations(OperationList& ops) override;
    void ListUnsetReferences(std::vector<std::string>&) const override {}
    const char* typeName() const override { return "GameScene"; }

    /// Counts the current level completed, asks the menu to open on level select, leaves.
    void CompleteLevel();
    /// Back to the menu, with the clock running again (a win left it at 0).
    void ExitScene();
};

}  // namespace gh
