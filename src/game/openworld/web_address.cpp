/*
 * Checks an address by its text alone and hands it to the engine's URL hook if it passes. The
 * check runs from the scheme to forbidden bytes, then to the host and port. Opening fails with a
 * log line when the check fails or the hook is not set.
 */
#include "game/openworld/web_address.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace gh {
namespace {
bool HostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.';
}
}  // namespace

bool IsSecureWebAddress(std::string_view address) {
    constexpr std::string_view kScheme = "https://";
    if (address.substr(0, kScheme.size()) != kScheme) return false;
    // The cast matters where char is signed: bytes from 0x80 up would be negative and be refused
    // as control characters.
    for (char c : address)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    std::string_view rest = address.substr(kScheme.size());
    // For "shop:8080/a" after the scheme, end is 9, the authority is "shop:8080" and the host is
    // "shop". When no delimiter or colon is found, npos makes substr take everything that is left.
    size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    size_t colon = authority.find(':');
    std::string_view host = authority.substr(0, colon);
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    // An '@' passes neither this test nor the port's, so addresses with user details are refused,
    // as are bracketed IPv6 hosts.
    for (char c : host)
        if (!HostChar(c)) return false;
    if (colon != std::string_view::npos) {
        std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (c < '0' || c > '9') return false;
    }
    return true;
}

bool OpenSecureWebAddress(Engine& engine, std::string_view address) {
    if (!IsSecureWebAddress(address)) {
        Log::Write("refused to open \"" + std::string(address) +
                   "\": not an https address with a host");
        return false;
    }
    if (!engine.openUrl) {
        Log::Write("cannot open " + std::string(address) + ": no browser on this platform");
        return false;
    }
    engine.openUrl(std::string(address));
    return true;
}

std::string_view StorePageAddress() {
    return GH_STORE_URL;
}
std::string_view PrivacyPolicyAddress() {
    return GH_PRIVACY_URL;
}

}  // namespace gh
