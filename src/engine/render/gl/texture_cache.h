#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/image_data.h"
#include "engine/render/gl/gl.h"

namespace gh {

/// GPU textures of ImageData, uploaded once per (id, version). Textures of images that no
/// longer exist, or that were not drawn for a while, are freed by Sweep.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    /// The texture of `image` (a white texel for null). `mipmaps` for surfaces in the world.
    GLuint Get(const ImagePtr& image, bool mipmaps, int64_t frame);
    void Sweep(int64_t frame);
    GLuint white() const { return white_; }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        GLuint tex = 0;
        uint32_t version = 0;
        bool hasMips = false;
        std::weak_ptr<const ImageData> source;
        int64_t lastUsed = 0;
    };
    std::unordered_map<uint64_t, Entry> entries_;
    GLuint white_ = 0;
};

}  // namespace gh
