/*
 * Turns outside text into one printable line. Escape does the work for both Escaped and Quoted,
 * copying printable UTF-8 sequences whole and escaping the rest byte by byte; IsPlainText applies
 * the same sequence check, so a caller can skip the escaping.
 */
#include "engine/core/quoted.h"

#include <cstdio>

namespace gh {
namespace {

// Length of the UTF-8 sequence at `s[at]` of a printable code point, 0 when there is none:
// a stray or overlong byte, a surrogate, or a C1 control (which some terminals obey).
size_t PrintableUtf8(std::string_view s, size_t at) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = b(at);
    size_t n = lead >= 0xf0 && lead <= 0xf4 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    // The chain above gives 3 for 0xf5 and up, which start no valid sequence.
    if (lead >= 0xf5) n = 0;
    if (n == 0 || at + n > s.size()) return 0;
    // Keeps the lead byte's payload bits. For c3 a9, n is 2: 0xc3 & 0x1f = 3, then 3 << 6 | 0x29 =
    // 0xe9, which is printable.
    unsigned cp = lead & (0x7f >> n);
    for (size_t i = 1; i < n; ++i) {
        if ((b(at + i) & 0xc0) != 0x80) return 0;
        cp = cp << 6 | (b(at + i) & 0x3f);
    }
    // Indexed by length: e0 80 80 decodes to 0, below 0x800, so it is refused as overlong.
    const unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return cp < 0xa0 ? 0 : n;
}

std::string Escape(std::string_view text, size_t limit, bool quoted) {
    std::string out;
    size_t at = 0;
    while (at < text.size() && at < limit) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            if (size_t n = PrintableUtf8(text, at)) {
                // A sequence that starts before `limit` is copied whole, so the cut never splits a
                // character.
                out.append(text.substr(at, n));
                at += n;
                continue;
            }
        }
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            case '\\': out += "\\\\"; break;
            case '\'': out += quoted ? "\\'" : "'"; break;
            default:
                if (c < 0x20 || c >= 0x7f) {
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02x", c);
                    out += hex;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++at;
    }
    // 250 letters with a limit of 200 give the first 200, then "...", the closing quote if
    // `quoted`, and " (250 bytes)".
    if (at < text.size()) {
        out += "...";
        if (quoted) out += "'";
        return out + " (" + std::to_string(text.size()) + " bytes)";
    }
    return quoted ? out + "'" : out;
}

}  // namespace

bool IsPlainText(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x20 && c < 0x7f) {
            ++at;
        } else if (size_t n = c >= 0x80 ? PrintableUtf8(text, at) : 0) {
            at += n;
        } else {
            return false;
        }
    }
    return true;
}

std::string Escaped(std::string_view text, size_t limit) { return Escape(text, limit, false); }

std::string Quoted(std::string_view text, size_t limit) {
    std::string out = "'";
    return out.append(Escape(text, limit, true));
}

}  // namespace gh
