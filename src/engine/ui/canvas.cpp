#include "engine/ui/canvas.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace gh {

namespace {
// Scenes may be built on a worker thread while the main thread makes canvases too.
std::atomic<uint64_t> nextSequence{0};
}  // namespace

Canvas::Canvas() : sequence_(nextSequence++) {}

float Canvas::ScaleFor(int widthPx, int heightPx) const {
    if (widthPx <= 0 || heightPx <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1.0f;
    // Blending in log space keeps the scale symmetric: twice as wide and half as tall
    // gives 1 at a match of 0.5.
    const float w = std::log2(widthPx / referenceResolution.x);
    const float h = std::log2(heightPx / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(w + (h - w) * m);
}

glm::vec2 Canvas::SizeFor(int widthPx, int heightPx) const {
    return glm::vec2(widthPx, heightPx) / ScaleFor(widthPx, heightPx);
}

}  // namespace gh
