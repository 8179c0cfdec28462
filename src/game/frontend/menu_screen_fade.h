#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/reference_check.h"

namespace gh {

/// The menu's screens stand one layout width apart and each is as wide as the window, so
/// on a screen wider than the layout a neighbour would show at the edges. This fades each
/// screen by how far it stands from the middle as the container slides: the one in view
/// is whole, the ones beside it are gone and let pointers through.
class MenuScreenFade final : public Component, public ReferenceChecked {
public:
    struct Screen {
        Ref<RectTransform> rect;
        Ref<CanvasGroup> group;
    };
    Ref<RectTransform> container;
    std::vector<Screen> screens;
    /// The spacing of the screens: a screen this far from the middle is gone.
    float spacing = 1280.0f;

    void Start() override { LateUpdate(); }
    void LateUpdate() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "MenuScreenFade"; }
};

}  // namespace gh
