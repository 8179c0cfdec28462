#pragma once
#include <cstdint>

namespace gh {

// The money counters and the record's integers are 32-bit and have always wrapped in two's
// complement; a signed overflow in C++ is undefined, so every sum on them goes through here.

/// a + b, wrapping past the 32-bit limits.
constexpr int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

/// a - b, wrapping past the 32-bit limits.
constexpr int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace gh
