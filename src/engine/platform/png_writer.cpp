/*
 * Checks an RGBA image and writes it as a PNG through stb_image_write, whose implementation is
 * compiled here.
 */
#include <string>

#include "engine/core/log.h"
#include "engine/platform/platform.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace gh {

bool WritePng(const std::string& path, const ImageData& image) {
    // The buffer must hold width * height * 4 bytes, since stb reads that many.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        Log::Warn("png " + path + ": empty image");
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        Log::Warn("png " + path + ": could not write the file");
        return false;
    }
    return true;
}

}  // namespace gh
