/*
 * Hands out process-wide picture ids from an atomic counter, starting at 1.
 */
#include "engine/core/image_data.h"

#include <atomic>

namespace gh {

uint64_t ImageData::NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace gh
