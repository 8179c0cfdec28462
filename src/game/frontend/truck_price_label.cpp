/*
 * Rewrites a truck's price line only when its ownership differs from what was last shown.
 */
#include "game/frontend/truck_price_label.h"

#include <string>

#include "engine/ui/text.h"
#include "game/frontend/menu_scene.h"
#include "game/frontend/truck_catalogue.h"

namespace gh {

std::string TruckPriceLabel::PriceText(int n) {
    return "Price " + std::to_string(TruckPrice(n)) + " gold";
}

void TruckPriceLabel::Update() {
    MenuScene* m = menu.get();
    Text* t = text.get();
    if (!m || !t) return;
    const int owned = m->Owned(number) != 0 ? 1 : 0;
    // The initial -1 matches neither 0 nor 1, so the first pass reaching here writes the text.
    if (owned == shownOwned_) return;
    shownOwned_ = owned;
    t->text = owned ? std::string("Bought - yours to drive") : PriceText(number);
}

}  // namespace gh
