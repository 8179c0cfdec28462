#pragma once
#include "engine/core/component.h"

namespace gh {

/// The privacy-policy button: opens the build's privacy-policy page in the system browser.
class PrivacyPolicy final : public Component {
public:
    void ListOperations(OperationList& ops) override;
    const char* typeName() const override { return "PrivacyPolicy"; }

    void PrivacyPolicyButton();
};

}  // namespace gh
