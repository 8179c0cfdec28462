/*
 * Forwards presses on the panels' buttons to the QuickDelivery found in the scene. The operations
 * carry the same names as those QuickDelivery registers, and no run state is kept here.
 */
#include "game/openworld/quick_delivery_buttons.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/openworld/quick_delivery.h"

namespace gh {

// Looked up on every press rather than stored, so a change of truck needs no update here. With
// none found it warns and returns null, and the press leaves the panel and the time scale as they
// are.
QuickDelivery* QuickDeliveryButtons::Active() const {
    QuickDelivery* q = scene().FindObjectOfType<QuickDelivery>();
    if (!q) Log::Warn(describe() + ": no active truck carries a QuickDelivery");
    return q;
}

void QuickDeliveryButtons::LoadQuickCargo() {
    if (QuickDelivery* q = Active()) q->LoadQuickCargo();
}
void QuickDeliveryButtons::CloseQuickDeliveryPanel() {
    if (QuickDelivery* q = Active()) q->CloseQuickDeliveryPanel();
}
void QuickDeliveryButtons::CloseQuickDeliveryDonePanel() {
    if (QuickDelivery* q = Active()) q->CloseQuickDeliveryDonePanel();
}
void QuickDeliveryButtons::CloseTimeIsUpPanel() {
    if (QuickDelivery* q = Active()) q->CloseTimeIsUpPanel();
}

void QuickDeliveryButtons::ListOperations(OperationList& ops) {
    ops.add("LoadQuickCargo", &QuickDeliveryButtons::LoadQuickCargo);
    ops.add("CloseQuickDeliveryPanel", &QuickDeliveryButtons::CloseQuickDeliveryPanel);
    ops.add("CloseQuickDeliveryDonePanel", &QuickDeliveryButtons::CloseQuickDeliveryDonePanel);
    ops.add("CloseTimeIsUpPanel", &QuickDeliveryButtons::CloseTimeIsUpPanel);
}

}  // namespace gh
