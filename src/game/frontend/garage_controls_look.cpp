/*
 * Refreshes the garage's arrows and buy buttons every frame from the menu's current truck and
 * gold. Buy buttons that are not active in the hierarchy are skipped, so their text is brought up
 * to date once they show.
 */
#include "game/frontend/garage_controls_look.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/frontend/menu_scene.h"
#include "game/frontend/truck_catalogue.h"
#include "game/vehicle/truck_table.h"

namespace gh {

std::string GarageControlsLook::BuyText(int32_t price, int32_t gold) {
    const std::string buy = "BUY  " + std::to_string(price);
    if (gold >= price) return buy;
    // Subtracts in 64 bits so a negative gold value cannot overflow the result.
    return buy + "\n" + std::to_string(int64_t(price) - gold) + " more gold needed";
}

void GarageControlsLook::LateUpdate() {
    const MenuScene* m = menu.get();
    if (!m) return;
    if (GameObject* p = previous.get()) p->SetActive(m->truckNum > 0);
    if (GameObject* n = next.get()) n->SetActive(m->truckNum < kTruckCount - 1);
    for (const Buy& b : buys) {
        Button* button = b.button.get();
        Text* label = b.label.get();
        if (!button || !label || !button->gameObject().activeInHierarchy()) continue;
        // Taken once, before any shrinking, from the first label reached; all labels then scale
        // from it, so repeated frames do not shrink them further.
        if (fullFontSize_ == 0.0f) fullFontSize_ = label->fontSize;
        const int32_t price = TruckPrice(b.number);
        const bool affordable = m->scor >= price;
        // The purchase itself still checks the gold: this only says so beforehand.
        button->interactable = affordable;
        label->text = BuyText(price, m->scor);
        label->fontSize = affordable ? fullFontSize_ : fullFontSize_ * shortFontScale;
    }
}

void GarageControlsLook::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "menu", menu);
    RequireRef(missing, "previous", previous);
    RequireRef(missing, "next", next);
    for (const Buy& b : buys)
        if (!b.button || !b.label) missing.push_back("buy" + std::to_string(b.number));
}

}  // namespace gh
