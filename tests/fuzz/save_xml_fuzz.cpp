// The save record's XML reader alone, on text that never went through the cipher.
#include <cstdlib>

#include "game/state/helper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    try {
        const gh::SaveState state = gh::Helper::Deserialize(xml);
        // Whatever the reader accepts, the writer writes back to the same record.
        if (!(gh::Helper::Deserialize(gh::Helper::Serialize(state)) == state)) std::abort();
    } catch (const gh::SaveFormatError&) {
    }
    return 0;
}
