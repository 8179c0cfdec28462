/*
 * Registers one button operation, which passes the privacy-policy address to the shared secure web
 * opener.
 */
#include "game/openworld/privacy_policy.h"

#include "game/openworld/web_address.h"

namespace gh {

void PrivacyPolicy::PrivacyPolicyButton() {
    OpenSecureWebAddress(engine(), PrivacyPolicyAddress());
}

void PrivacyPolicy::ListOperations(OperationList& ops) {
    ops.add("PrivacyPolicyButton", &PrivacyPolicy::PrivacyPolicyButton);
}

}  // namespace gh
