#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/state/helper.h"
#include "game/state/save_cipher.h"

namespace gh {

/// One fuzz input through the save reader. An even first byte: the rest is a stored value
/// (Base64 -> decipher -> XML). An odd one: the rest is plaintext that is enciphered first,
/// so that inputs reach the XML reader through the whole chain. Aborts when an invariant
/// breaks; a SaveFormatError is the expected answer to damage.
inline void FeedSaveReader(const uint8_t* data, size_t size) {
    if (size == 0) return;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool plaintext = (data[0] & 1) != 0;
    const std::string stored = plaintext ? Helper::Encrypt(rest) : std::string(rest);
    try {
        const std::string xml = Helper::Decrypt(stored);
        if (plaintext && xml != SaveCipher::DecodeUtf8(rest)) std::abort();
        const SaveState state = Helper::Deserialize(xml);
        // Whatever the reader accepts, the writer writes back to the same record.
        if (!(Helper::Deserialize(Helper::Serialize(state)) == state)) std::abort();
    } catch (const SaveFormatError&) {
    }
}

}  // namespace gh
