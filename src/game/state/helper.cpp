/*
 * Turns the save record into XML text and back, and separately runs text through the cipher with
 * the build's pass phrase. One table of element names and member pointers drives both writing and
 * reading, so the two directions cannot disagree on a field. Writing has one fixed layout. Reading
 * parses with pugixml, checks the root, fills the fields it recognises and throws at the first one
 * it cannot accept.
 */
#include "game/state/helper.h"

#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <pugixml.hpp>

#include "game/save_passphrase.h"
#include "game/state/save_cipher.h"

namespace gh {
namespace {

// The pass phrase is a build setting; it never goes into a log or a message.
constexpr std::string_view kHash = GH_SAVE_PASSPHRASE;

// Ties an element name to the member it stores. A new member of the record is neither written nor
// read until it has an entry in the table below.
struct Field {
    const char* name;
    int32_t SaveState::*member;
};
// Element order of the stored form.
constexpr std::array<Field, 7> kFields{{
    {"gold", &SaveState::gold},
    {"level1Gold", &SaveState::level1Gold},
    {"completedLevel", &SaveState::completedLevel},
    {"upgradeOwned", &SaveState::upgradeOwned},
    {"secondUpgradeOwned", &SaveState::secondUpgradeOwned},
    {"activeUpgrade", &SaveState::activeUpgrade},
    {"activeSecondUpgrade", &SaveState::activeSecondUpgrade},
}};

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// An integer as the reader takes it: surrounding XML whitespace, an optional sign, digits.
bool ParseInt32(std::string_view text, int32_t* out) {
    while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Blank text and a lone sign both end up empty here, so an empty element is an error and does
    // not read as 0.
    if (text.empty()) return false;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // The limit is 2147483648, one past the maximum, so that the digits of "-2147483648" get
        // through; without the minus sign the same digits are refused by the check after the loop.
        // Stopping inside the loop also keeps a long run of digits from overflowing the 64-bit
        // value.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max()) return false;
    *out = static_cast<int32_t>(value);
    return true;
}

// A default namespace other than none puts the element outside the record's vocabulary.
bool InNoNamespace(const pugi::xml_node& node) {
    // A prefixed name such as "a:gold" is refused whatever its prefix stands for, since pugixml
    // does not resolve namespaces. Looking only at the element's own xmlns is enough for the
    // fields: a root with a default namespace is refused before its children are read.
    if (std::strchr(node.name(), ':')) return false;
    pugi::xml_attribute ns = node.attribute("xmlns");
    return !ns || *ns.value() == '\0';
}

int32_t ReadField(const pugi::xml_node& element, const char* name) {
    // A comment or CDATA section splits the text into several nodes, so they are joined before
    // parsing: 12, a comment and 3 read as 123.
    std::string text;
    for (pugi::xml_node part : element.children()) {
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata)
            text += part.value();
        else if (part.type() == pugi::node_element)
            throw SaveFormatError(std::string("the element ") + name + " holds other elements");
    }
    int32_t value = 0;
    if (!ParseInt32(text, &value))
        throw SaveFormatError(std::string("the element ") + name +
                              " does not hold a 32-bit integer");
    return value;
}

}  // namespace

std::string Helper::Serialize(const SaveState& state) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
        "<SaveState xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">";
    for (const Field& f : kFields) {
        // An int32_t needs at most 11 characters, so 16 always suffice and ec needs no check.
        // to_chars writes no terminator, which is why the text is appended up to end.
        char digits[16];
        auto [end, ec] = std::to_chars(digits, digits + sizeof digits, state.*f.member);
        xml += "\n  <";
        xml += f.name;
        xml += '>';
        xml.append(digits, end);
        xml += "</";
        xml += f.name;
        xml += '>';
    }
    xml += "\n</SaveState>";
    return xml;
}

SaveState Helper::Deserialize(std::string_view xml) {
    pugi::xml_document doc;
    // The bytes are UTF-8 whatever the declaration names.
    pugi::xml_parse_result parsed =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        throw SaveFormatError(std::string("the record is not XML (") + parsed.description() +
                              " at byte " + std::to_string(parsed.offset) + ")");
    // pugixml accepts several top-level elements, so the single root that XML requires has to be
    // checked here.
    pugi::xml_node root;
    for (pugi::xml_node node : doc.children()) {
        if (node.type() != pugi::node_element) continue;
        if (root) throw SaveFormatError("the record has more than one root element");
        root = node;
    }
    if (!root || std::strcmp(root.name(), "SaveState") != 0 || !InNoNamespace(root))
        throw SaveFormatError("the record's root element is not SaveState");
    // A field with no element in the XML keeps the value it has in a fresh SaveState.
    SaveState state;
    for (pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element || !InNoNamespace(child)) continue;
        // When an element occurs twice the later one wins, but the earlier one must still hold a
        // valid integer or the whole read fails.
        for (const Field& f : kFields)
            if (std::strcmp(child.name(), f.name) == 0) state.*f.member = ReadField(child, f.name);
    }
    return state;
}

std::string Helper::Encrypt(std::string_view text) {
    return SaveCipher::Encrypt(text, kHash);
}

std::string Helper::Decrypt(std::string_view base64) {
    return SaveCipher::Decrypt(base64, kHash);
}

bool Helper::UsesDefaultPassPhrase() {
    return kHash == "507218#?kqz";
}

}  // namespace gh
