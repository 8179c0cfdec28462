#include "engine/input/control_sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>

namespace gh {

namespace {

/// Fills an image from a signed distance (negative inside), antialiased over one pixel.
ImagePtr FromDistance(int size, const std::function<float(glm::vec2)>& dist,
                      float alphaScale = 1.0f) {
    auto img = std::make_shared<ImageData>();
    img->width = img->height = size;
    img->rgba.assign(size_t(size) * size * 4, 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Centred coordinates in -1..1, y up.
            glm::vec2 p((x + 0.5f) / size * 2.0f - 1.0f, 1.0f - (y + 0.5f) / size * 2.0f);
            const float d = dist(p) * size * 0.5f;  // in pixels
            const float a = std::clamp(0.5f - d, 0.0f, 1.0f) * alphaScale;
            img->rgba[(size_t(y) * size + x) * 4 + 3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
        }
    return img;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
    glm::vec2 pa = p - a, ba = b - a;
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

}  // namespace

ImagePtr ControlSprites::Wheel(int size) {
    return FromDistance(size, [](glm::vec2 p) {
        const float r = glm::length(p);
        float d = std::abs(r - 0.84f) - 0.12f;  // rim
        d = std::min(d, r - 0.22f);             // hub
        for (float deg : {90.0f, 210.0f, 330.0f}) {
            const float a = glm::radians(deg);
            d = std::min(
                d, Segment(p, glm::vec2(0.0f), 0.8f * glm::vec2(std::cos(a), std::sin(a)), 0.07f));
        }
        return d;
    });
}

ImagePtr ControlSprites::Arrow(int dir, int size) {
    return FromDistance(size, [dir](glm::vec2 p) {
        p.x *= static_cast<float>(-dir);  // drawn pointing left, mirrored for right
        // A chevron: two thick strokes meeting at the tip.
        const glm::vec2 tip(-0.38f, 0.0f);
        return std::min(Segment(p, tip, glm::vec2(0.28f, 0.5f), 0.12f),
                        Segment(p, tip, glm::vec2(0.28f, -0.5f), 0.12f));
    });
}

}  // namespace gh
