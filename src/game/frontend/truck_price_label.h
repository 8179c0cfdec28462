#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace gh {

class MenuScene;
class Text;

/// The price line of a truck for sale on its garage card: the price until the truck is
/// bought, then that it is the player's.
class TruckPriceLabel final : public Component {
public:
    Ref<MenuScene> menu;
    Ref<Text> text;
    int number = 0;

    /// The line of truck `n` before it is bought.
    static std::string PriceText(int n);

    void Update() override;
    const char* typeName() const override { return "TruckPriceLabel"; }

private:
    int shownOwned_ = -1;
};

}  // namespace gh
