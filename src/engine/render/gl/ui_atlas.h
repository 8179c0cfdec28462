#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/image_data.h"
#include "engine/render/gl/gl.h"

namespace gh {

/// One texture that holds the UI's small images (glyph strings, icons, patterns) side by
/// side, so a whole UI draws in a draw call or two instead of one per image. Each image is
/// copied in once per (id, version) with a one-texel border repeating its edge, so linear
/// filtering at its rim reads what a texture of its own clamped to the edge would. When a
/// new image does not fit, the atlas starts over with the images still in use.
class UiAtlas {
public:
    static constexpr int kSize = 2048;
    /// Larger images keep a texture of their own.
    static constexpr int kLargest = 1024;

    UiAtlas();
    ~UiAtlas();
    UiAtlas(const UiAtlas&) = delete;
    UiAtlas& operator=(const UiAtlas&) = delete;

    /// Starts a frame's placements: images placed from here on are in use.
    void BeginFrame();
    /// Where `image` (null: plain white) lies in the atlas, as u0 v0 u1 v1, or false when it
    /// is too large or cannot be placed. May start the atlas over: places returned earlier in
    /// the same frame then no longer hold, so see `generation`.
    bool Place(const ImagePtr& image, glm::vec4& where);
    /// Counts the times the atlas started over; a frame whose placements span a change must
    /// place again.
    uint64_t generation() const { return generation_; }
    GLuint texture() const { return tex_; }
    /// Maps an image's own texture coordinates into its place.
    static glm::vec4 Map(const glm::vec4& place, const glm::vec4& uv);

private:
    struct Entry {
        uint32_t version;
        glm::ivec4 rect;  // x, y, w, h of the image itself (inside its border)
        uint64_t frame;
    };
    bool Allocate(int w, int h, glm::ivec2& at);
    void Upload(const ImageData& image, glm::ivec2 at);
    void StartOver();
    glm::vec4 Uv(const glm::ivec4& r) const;

    GLuint tex_ = 0;
    std::unordered_map<uint64_t, Entry> entries_;
    // Shelves: rows of images, filled left to right, opened top to bottom.
    int shelfY_ = 0, shelfH_ = 0, shelfX_ = 0;
    uint64_t frame_ = 0;
    uint64_t generation_ = 0;
    std::vector<uint8_t> scratch_;
};

}  // namespace gh
