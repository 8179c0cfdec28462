#pragma once
#include <string_view>

namespace gh {

class Engine;

/// True for an "https://" address with a non-empty host made of letters, digits, '-' and
/// '.', an optional ":port", and no spaces or control characters anywhere.
bool IsSecureWebAddress(std::string_view address);
/// Opens `address` in the system browser through the engine, or refuses it with a log line
/// when it is not a secure web address (or the platform cannot open one). True when opened.
bool OpenSecureWebAddress(Engine& engine, std::string_view address);

/// The build's addresses of the game's store page and of the privacy-policy page.
std::string_view StorePageAddress();
std::string_view PrivacyPolicyAddress();

}  // namespace gh
