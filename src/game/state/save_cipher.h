#pragma once
#include <string>
#include <string_view>

namespace gh {

/// Layers 2 to 4 of the stored record: UTF-8 bytes, two-key Triple DES (EDE) in ECB mode
/// with PKCS#7 padding keyed by the MD5 digest of a pass phrase, standard Base64 without
/// line breaks. Pure functions: no engine, no state.
class SaveCipher {
public:
    /// Enciphers `text` and returns its Base64 form.
    static std::string Encrypt(std::string_view text, std::string_view passPhrase);
    /// The reverse of Encrypt. Throws SaveFormatError when the value is not Base64, not whole
    /// cipher blocks, or badly padded. Bytes that are not UTF-8 read as U+FFFD.
    static std::string Decrypt(std::string_view base64, std::string_view passPhrase);

    /// Standard Base64 with "=" padding and no line breaks.
    static std::string ToBase64(std::string_view bytes);
    /// Strict: only the standard alphabet, whole groups of four, padding at the end.
    /// Throws SaveFormatError.
    static std::string FromBase64(std::string_view text);
    /// Replaces every ill-formed UTF-8 sequence by U+FFFD, as a UTF-8 decoder does.
    static std::string DecodeUtf8(std::string_view bytes);
};

}  // namespace gh
