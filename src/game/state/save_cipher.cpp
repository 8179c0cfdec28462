/*
 * Converts text to its stored form by enciphering and then encoding as Base64, and back by
 * decoding, deciphering and replacing ill-formed UTF-8. Both directions share one routine that
 * derives the key and drives OpenSSL. On the way back each layer checks its own input and throws,
 * so damage is reported by the first layer that notices it. No salt or initialisation vector is
 * used, so equal text and pass phrase give an equal stored value.
 */
#include "game/state/save_cipher.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "game/state/save_format_error.h"

namespace gh {
namespace {

// The DES block size in bytes. Padding adds 1 to 8 bytes, so cipher text is a whole number of
// blocks and never empty.
constexpr int kBlock = 8;
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::array<unsigned char, 16> KeyOf(std::string_view passPhrase) {
    std::array<unsigned char, 16> key{};
    unsigned int len = 0;
    // An MD5 digest is 16 bytes, just what two-key Triple DES takes: the first 8 key the outer two
    // passes and the last 8 the middle one.
    EVP_Digest(passPhrase.data(), passPhrase.size(), key.data(), &len, EVP_md5(), nullptr);
    return key;
}

// Runs the whole cipher over `in`; false when the final block does not unpad.
bool RunCipher(std::string_view in, std::string_view passPhrase, bool encrypt, std::string* out) {
    std::array<unsigned char, 16> key = KeyOf(passPhrase);
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr,
                                  encrypt ? 1 : 0) != 1)
        throw SaveFormatError("the save cipher is not available in this OpenSSL");
    // The extra block leaves room for padding: 5 bytes of text become 8, and 16 become 24. The
    // update call writes n bytes and the final call writes the rest after them, so the true size
    // is n + tail.
    out->resize(in.size() + kBlock);
    auto* dst = reinterpret_cast<unsigned char*>(out->data());
    int n = 0, tail = 0;
    bool ok =
        EVP_CipherUpdate(ctx.get(), dst, &n, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) == 1 &&
        EVP_CipherFinal_ex(ctx.get(), dst + n, &tail) == 1;
    // On failure the output is emptied, so partly deciphered bytes never reach the caller.
    out->resize(ok ? static_cast<size_t>(n + tail) : 0);
    // An ordinary overwrite of a variable about to go out of scope may be optimised away; this
    // call is not.
    OPENSSL_cleanse(key.data(), key.size());
    return ok;
}

// Gives 0 for 'A', 26 for 'a' and 52 for '0'. The padding sign '=' gives -1 like any other
// outsider, which is how FromBase64 refuses it anywhere but at the end.
int Base64Value(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string SaveCipher::Encrypt(std::string_view text, std::string_view passPhrase) {
    std::string cipher;
    RunCipher(text, passPhrase, true, &cipher);
    return ToBase64(cipher);
}

std::string SaveCipher::Decrypt(std::string_view base64, std::string_view passPhrase) {
    std::string cipher = FromBase64(base64);
    // FromBase64 returns at least one byte, so passing this test means at least one whole block.
    if (cipher.size() % kBlock != 0)
        throw SaveFormatError("the value is " + std::to_string(cipher.size()) +
                              " bytes, not whole 8-byte cipher blocks");
    std::string plain;
    if (!RunCipher(cipher, passPhrase, false, &plain))
        throw SaveFormatError(
            "the value does not decipher to correctly padded data (another pass phrase, or "
            "damage)");
    return DecodeUtf8(plain);
}

std::string SaveCipher::ToBase64(std::string_view bytes) {
    // Every started group of 3 bytes takes 4 characters, and the encoder also writes a terminating
    // zero. For 8 bytes that is 4 * 3 + 1 = 13, cut back to 12 by the resize.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string SaveCipher::FromBase64(std::string_view text) {
    if (text.empty()) throw SaveFormatError("the value is empty");
    if (text.size() % 4 != 0)
        throw SaveFormatError("the value is not Base64 (its length is not a multiple of 4)");
    // The length is by now a non-zero multiple of 4, so looking two characters back is in range.
    // At most two signs count as padding; a third falls into the loop below and is refused.
    size_t pad = text.back() == '=' ? (text[text.size() - 2] == '=' ? 2 : 1) : 0;
    for (size_t i = 0; i < text.size() - pad; ++i)
        if (Base64Value(static_cast<unsigned char>(text[i])) < 0)
            throw SaveFormatError("the value is not Base64 (a character outside the alphabet at " +
                                  std::to_string(i) + ")");
    std::string out(text.size() / 4 * 3, '\0');
    // Validated above, so the decoder sees whole groups; it counts padding as zero bytes.
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                    reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
    // A final group ending in "==" decodes to 3 bytes of which 2 are padding, so 1 is kept.
    out.resize(out.size() - pad);
    return out;
}

std::string SaveCipher::DecodeUtf8(std::string_view bytes) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        auto b = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
        unsigned char c = b(i);
        // Length 0 marks a byte that cannot start a sequence: a stray continuation byte, C0, C1,
        // or F5 and above.
        size_t len = c < 0x80                   ? 1
                     : (c >= 0xC2 && c <= 0xDF) ? 2
                     : (c >= 0xE0 && c <= 0xEF) ? 3
                     : (c >= 0xF0 && c <= 0xF4) ? 4
                                                : 0;
        // Second-byte limits rule out overlong forms, surrogates and code points past U+10FFFF.
        unsigned char lo = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
        unsigned char hi = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
        // Counts the bytes that fit so far. For E2 82 41 the length is 3, but 41 is no
        // continuation byte, so the count stops at 2: one replacement is written, i moves on by 2,
        // and 41 is then read as "A".
        size_t good = len == 0 ? 0 : 1;
        while (good > 0 && good < len && i + good < bytes.size()) {
            unsigned char t = b(i + good);
            if (t < (good == 1 ? lo : 0x80) || t > (good == 1 ? hi : 0xBF)) break;
            ++good;
        }
        if (len != 0 && good == len) {
            out.append(bytes.substr(i, len));
            i += len;
        } else {
            // One replacement per maximal ill-formed prefix, as a decoder emits them.
            out.append(kReplacement);
            // A byte that cannot start a sequence has a count of 0, and stepping over it by 1
            // keeps the loop from standing still.
            i += good == 0 ? 1 : good;
        }
    }
    return out;
}

}  // namespace gh
