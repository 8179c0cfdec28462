/*
 * Hands out a GL texture for an image, uploading pixels only when the entry is new or out of date
 * and building mipmaps once a caller asks for them. Get stamps the entry with the frame; Sweep
 * frees by that stamp and by a weak pointer to the image, so the cache does not keep images alive.
 */
#include "engine/render/gl/texture_cache.h"

namespace gh {

namespace {
// Text images change every frame on a running counter; let unused ones go after ~5 s.
constexpr int64_t kIdleFrames = 300;
}

TextureCache::TextureCache() {
    const uint8_t px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
    for (auto& [id, e] : entries_) glDeleteTextures(1, &e.tex);
    glDeleteTextures(1, &white_);
}

GLuint TextureCache::Get(const ImagePtr& image, bool mipmaps, int64_t frame) {
    // With fewer than width x height x 4 bytes, glTexImage2D would read past the end of the
    // buffer.
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->rgba.size() < static_cast<size_t>(image->width) * image->height * 4)
        return white_;
    Entry& e = entries_[image->id];
    e.lastUsed = frame;
    // An expired source means the image uploaded here is gone, so an equal id and version no
    // longer prove equal pixels.
    bool fresh = !e.tex || e.version != image->version || e.source.expired();
    if (fresh) {
        if (!e.tex) glGenTextures(1, &e.tex);
        glBindTexture(GL_TEXTURE_2D, e.tex);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image->rgba.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // GL's default minifying filter needs mipmaps, and a one-level texture would be incomplete
        // under it. A new upload comes back to this filter until its mipmaps are rebuilt.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        e.version = image->version;
        e.source = image;
        e.hasMips = false;
    }
    if (mipmaps && !e.hasMips) {
        glBindTexture(GL_TEXTURE_2D, e.tex);
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        e.hasMips = true;
    }
    return e.tex;
}

void TextureCache::Sweep(int64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        // An image last used in frame 100 stays through frame 400 and goes in 401.
        if (e.source.expired() || frame - e.lastUsed > kIdleFrames) {
            glDeleteTextures(1, &e.tex);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace gh
