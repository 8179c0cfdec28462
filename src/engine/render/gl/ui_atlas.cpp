/*
 * Packs small images into one texture on shelves and remembers where each one went. Place looks an
 * image up by id and version, and on a miss allocates a spot, uploads the padded pixels and
 * records the inner rectangle. Single spots are not freed; space comes back only when StartOver
 * empties everything, which Place does when the atlas is full and holds something this frame has
 * not used. The generation count tells callers that earlier places are void.
 */
#include "engine/render/gl/ui_atlas.h"

#include <algorithm>
#include <cstring>

namespace gh {

namespace {
// The white patch plain-colour quads sample, at the atlas's origin.
constexpr int kWhite = 4;
constexpr uint64_t kWhiteId = 0;
}  // namespace

UiAtlas::UiAtlas() {
    glGenTextures(1, &tex_);
    glBindTexture(GL_TEXTURE_2D, tex_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSize, kSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    StartOver();
}

UiAtlas::~UiAtlas() {
    if (tex_) glDeleteTextures(1, &tex_);
}

// Advancing the counter makes the entries count as idle until Place stamps them again.
void UiAtlas::BeginFrame() {
    ++frame_;
}

// Forgets all places and puts the white patch back first, so plain quads have a texel to sample.
// The old texels stay in the texture until overwritten.
void UiAtlas::StartOver() {
    entries_.clear();
    shelfX_ = shelfY_ = shelfH_ = 0;
    ++generation_;
    ImageData white;
    white.width = white.height = kWhite;
    white.rgba.assign(kWhite * kWhite * 4, 255);
    glm::ivec2 at;
    // Cannot fail on empty shelves: the 6 x 6 block lands at (0, 0) and the patch itself at (1,
    // 1).
    Allocate(kWhite + 2, kWhite + 2, at);
    Upload(white, at);
    entries_[kWhiteId] = {0, {at.x + 1, at.y + 1, kWhite, kWhite}, frame_};
}

bool UiAtlas::Allocate(int w, int h, glm::ivec2& at) {
    if (w > kSize || h > kSize) return false;
    // A shelf is as tall as its tallest image. At x = 2000 a block 100 wide does not fit in 2048,
    // so a new shelf opens just below.
    if (shelfX_ + w > kSize) {
        shelfY_ += shelfH_;
        shelfX_ = shelfH_ = 0;
    }
    if (shelfY_ + h > kSize) return false;
    at = {shelfX_, shelfY_};
    shelfX_ += w;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

// `at` is the corner of the border, so the image starts one texel further in. Both sides must be
// at least 1, which Place checks.
void UiAtlas::Upload(const ImageData& image, glm::ivec2 at) {
    // The image with a border of its own edge texels, in one upload.
    const int w = image.width, h = image.height, pw = w + 2, ph = h + 2;
    scratch_.resize(static_cast<size_t>(pw) * ph * 4);
    for (int y = 0; y < ph; ++y) {
        // For an image 3 rows high, the 5 rows written read rows 0, 0, 1, 2, 2.
        const int sy = std::clamp(y - 1, 0, h - 1);
        const uint8_t* src = image.rgba.data() + static_cast<size_t>(sy) * w * 4;
        uint8_t* dst = scratch_.data() + static_cast<size_t>(y) * pw * 4;
        std::memcpy(dst + 4, src, static_cast<size_t>(w) * 4);
        std::memcpy(dst, src, 4);
        std::memcpy(dst + (pw - 1) * 4, src + (w - 1) * 4, 4);
    }
    glBindTexture(GL_TEXTURE_2D, tex_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE,
                    scratch_.data());
}

glm::vec4 UiAtlas::Uv(const glm::ivec4& r) const {
    return glm::vec4(r.x, r.y, r.x + r.z, r.y + r.w) / static_cast<float>(kSize);
}

glm::vec4 UiAtlas::Map(const glm::vec4& place, const glm::vec4& uv) {
    const glm::vec2 lo(place.x, place.y), span(place.z - place.x, place.w - place.y);
    return glm::vec4(lo + glm::vec2(uv.x, uv.y) * span, lo + glm::vec2(uv.z, uv.w) * span);
}

bool UiAtlas::Place(const ImagePtr& image, glm::vec4& where) {
    if (!image) {
        Entry& white = entries_[kWhiteId];
        white.frame = frame_;
        // Every coordinate lands on the patch's middle: a plain colour.
        const glm::vec2 mid =
            (glm::vec2(white.rect.x, white.rect.y) + kWhite * 0.5f) / static_cast<float>(kSize);
        where = glm::vec4(mid, mid);
        return true;
    }
    const int w = image->width, h = image->height;
    if (w <= 0 || h <= 0 || w > kLargest || h > kLargest ||
        image->rgba.size() < static_cast<size_t>(w) * h * 4)
        return false;
    // A changed version misses here and gets a new spot; the old one stays occupied until the
    // atlas starts over.
    auto it = entries_.find(image->id);
    if (it != entries_.end() && it->second.version == image->version) {
        it->second.frame = frame_;
        where = Uv(it->second.rect);
        return true;
    }
    glm::ivec2 at;
    // If all entries but the white one carry this frame's stamp, emptying the atlas would gain
    // nothing, so the image is refused. After StartOver even the largest fits beside the patch: 6
    // + 1026 texels across.
    if (!Allocate(w + 2, h + 2, at)) {
        // Full: start over, unless this frame alone has filled it.
        bool othersIdle = std::any_of(entries_.begin(), entries_.end(), [&](const auto& kv) {
            return kv.first != kWhiteId && kv.second.frame != frame_;
        });
        if (!othersIdle) return false;
        StartOver();
        if (!Allocate(w + 2, h + 2, at)) return false;
    }
    Upload(*image, at);
    Entry e{image->version, {at.x + 1, at.y + 1, w, h}, frame_};
    entries_[image->id] = e;
    where = Uv(e.rect);
    return true;
}

}  // namespace gh
