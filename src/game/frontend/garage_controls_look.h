#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/reference_check.h"

namespace gh {

class Button;
class GameObject;
class MenuScene;

/// How the garage's controls look for the truck shown: the browse arrows hide at the ends
/// of the list, and a buy button the gold cannot pay for looks disabled and says how much
/// is missing. Runs after the menu has chosen which buy button shows.
class GarageControlsLook final : public Component, public ReferenceChecked {
public:
    struct Buy {
        int number = 0;  ///< truck number
        Ref<Button> button;
        Ref<Text> label;
    };

    Ref<MenuScene> menu;
    Ref<GameObject> previous;
    Ref<GameObject> next;
    std::vector<Buy> buys;
    float shortFontScale = 0.62f;  ///< the two-line label of a buy the gold cannot pay for

    void LateUpdate() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "GarageControlsLook"; }

    /// A buy button's words: its price, and what is missing when `gold` falls short.
    static std::string BuyText(int32_t price, int32_t gold);

private:
    float fullFontSize_ = 0.0f;
};

}  // namespace gh
