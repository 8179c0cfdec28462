#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace gh {

/// An RGBA8 picture in memory (generated textures, rendered text). The renderer uploads
/// it once per (id, version) and re-uploads when `version` changes.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  ///< width * height * 4 bytes, rows top to bottom
    uint64_t id = NextId();
    uint32_t version = 0;

    static uint64_t NextId();
};
using ImagePtr = std::shared_ptr<const ImageData>;

}  // namespace gh
