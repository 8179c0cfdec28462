/*
 * Puts a yes-or-no question between a garage buy button and the purchase. Ask remembers the truck
 * and opens the panel, Confirm passes the truck on to the menu by operation name, and Cancel
 * forgets it. The price check and payment stay in MenuScene, so a confirmed purchase can still be
 * refused for lack of gold.
 */
#include "game/frontend/purchase_confirm.h"

#include "engine/core/game_object.h"
#include "game/frontend/menu_scene.h"
#include "game/frontend/truck_catalogue.h"
#include "game/vehicle/truck_table.h"

namespace gh {

void PurchaseConfirm::Start() {
    if (GameObject* p = panel.get()) p->SetActive(false);
}

// Asking again while the panel is open replaces the remembered truck.
void PurchaseConfirm::Ask(int truck) {
    truck_ = truck;
    if (Text* q = question.get())
        q->text = "Buy the " + TruckByNumber(truck).name + " for " +
                  std::to_string(TruckPrice(truck)) + " gold?";
    if (GameObject* p = panel.get()) p->SetActive(true);
}

void PurchaseConfirm::Confirm() {
    // Copied first because Cancel resets truck_ to 0. That reset also makes a second Confirm do
    // nothing.
    const int truck = truck_;
    Cancel();
    if (MenuScene* m = menu.get(); m && truck != 0)
        m->CallOperation("GetTruck" + std::to_string(truck));
}

void PurchaseConfirm::Cancel() {
    truck_ = 0;
    if (GameObject* p = panel.get()) p->SetActive(false);
}

void PurchaseConfirm::ListOperations(OperationList& ops) {
    // Each truck gets its own instantiation because the name alone must carry the number.
    ops.add("AskTruck4", &PurchaseConfirm::AskFor<4>);
    ops.add("AskTruck5", &PurchaseConfirm::AskFor<5>);
    ops.add("AskTruck6", &PurchaseConfirm::AskFor<6>);
    ops.add("AskTruck7", &PurchaseConfirm::AskFor<7>);
    ops.add("AskTruck9", &PurchaseConfirm::AskFor<9>);
    ops.add("AskTruck11", &PurchaseConfirm::AskFor<11>);
    ops.add("AskTruck12", &PurchaseConfirm::AskFor<12>);
    ops.add("AskTruck13", &PurchaseConfirm::AskFor<13>);
    ops.add("AskTruck14", &PurchaseConfirm::AskFor<14>);
    ops.add("Confirm", &PurchaseConfirm::Confirm);
    ops.add("Cancel", &PurchaseConfirm::Cancel);
}

void PurchaseConfirm::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "menu", menu);
    RequireRef(missing, "panel", panel);
    RequireRef(missing, "question", question);
}

}  // namespace gh
