#pragma once
#include <cstdint>
#include <string_view>

namespace gh {

/// CRC-32 (the reflected 0xEDB88320 polynomial); `crc` continues an earlier sum.
uint32_t Crc32(std::string_view bytes, uint32_t crc = 0);

}  // namespace gh
