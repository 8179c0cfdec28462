#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/reference_check.h"

namespace gh {

class GameObject;
class MenuScene;

/// Asks before a truck is bought: a garage buy button opens the question for its truck
/// ("AskTruck4"), and only the answer BUY calls the menu's purchase ("GetTruck4").
class PurchaseConfirm final : public Component, public ReferenceChecked {
public:
    Ref<MenuScene> menu;
    Ref<GameObject> panel;
    Ref<Text> question;

    void Start() override;
    void ListOperations(OperationList& ops) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "PurchaseConfirm"; }

    /// Opens the question for truck number `truck`.
    void Ask(int truck);
    /// The answer BUY: the purchase, then the question closes.
    void Confirm();
    void Cancel();
    /// The truck asked about; 0 while no question is open.
    int asking() const { return truck_; }

private:
    template <int N>
    void AskFor() {
        Ask(N);
    }
    int truck_ = 0;
};

}  // namespace gh
