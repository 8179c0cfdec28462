/*
 * Hands every fuzz input to FeedSaveReader, which aborts on broken invariants.
 */
#include "fuzz/save_reader_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gh::FeedSaveReader(data, size);
    return 0;
}
