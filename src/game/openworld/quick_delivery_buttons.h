#pragma once
#include "engine/core/component.h"

namespace gh {

class QuickDelivery;

/// The quick-delivery panels' buttons. Every truck carries its own QuickDelivery; the
/// buttons reach the one on the truck being driven.
class QuickDeliveryButtons final : public Component {
public:
    void LoadQuickCargo();
    void CloseQuickDeliveryPanel();
    void CloseQuickDeliveryDonePanel();
    void CloseTimeIsUpPanel();

    void ListOperations(OperationList& ops) override;
    const char* typeName() const override { return "QuickDeliveryButtons"; }

private:
    QuickDelivery* Active() const;
};

}  // namespace gh
