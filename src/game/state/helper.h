#pragma once
#include <string>
#include <string_view>

#include "game/state/save_format_error.h"
#include "game/state/save_state.h"

namespace gh {

/// The stored form of the save record. Pure functions, usable without an engine.
/// Reading throws SaveFormatError; nothing here logs.
class Helper {
public:
    Helper() = delete;

    /// The record as XML text, byte for byte as stored: declaration, SaveState root with its
    /// two schema namespaces, one line per field, two-space indent, "\n", no final newline.
    static std::string Serialize(const SaveState& state);
    /// Reads XML as the stored form's reader does: any whitespace, fields in any order,
    /// unknown elements ignored, missing ones 0; the root must be SaveState.
    static SaveState Deserialize(std::string_view xml);
    /// Text to stored value with the build's pass phrase (see SaveCipher).
    static std::string Encrypt(std::string_view text);
    /// Stored value to text; throws SaveFormatError.
    static std::string Decrypt(std::string_view base64);

    /// Whether the build kept the documented default pass phrase (tests of fixed vectors).
    static bool UsesDefaultPassPhrase();
};

}  // namespace gh
