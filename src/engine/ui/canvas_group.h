#pragma once
#include "engine/core/component.h"

namespace gh {

/// Opacity and interactivity for a whole subtree.
class CanvasGroup : public Component {
public:
    /// Multiplies the alpha of every graphic below (and of nested groups).
    float alpha = 1.0f;
    /// False: no control below responds to pointers (they still block them).
    bool interactable = true;
    /// False: pointers pass through everything below.
    bool blocksRaycasts = true;
    /// Stops the parents' groups from applying here.
    bool ignoreParentGroups = false;

    const char* typeName() const override { return "CanvasGroup"; }
};

}  // namespace gh
