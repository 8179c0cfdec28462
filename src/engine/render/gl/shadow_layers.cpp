#include "engine/render/gl/shadow_layers.h"

#include <algorithm>
#include <cmath>

namespace gh {

namespace {
// The cached area is this much larger than the view needs, so the camera can wander (or
// turn) a way before the still casters are drawn again.
constexpr float kAreaSlack = 1.3f;
}  // namespace

bool ShadowLayers::Ensure(int size) {
    if (size == still_.size() && size == live_.size()) return true;
    fitted_ = drawn_ = liveCopied_ = false;
    return still_.Ensure(size) && live_.Ensure(size);
}

const glm::mat4& ShadowLayers::Fit(const Sphere& want, const glm::vec3& lightDir) {
    glm::vec3 dir = glm::normalize(lightDir);
    bool sameLight = glm::dot(dir, lightDir_) > 0.99999f;
    if (!fitted_ || !sameLight || !area_.Holds(want) || area_.radius > want.radius * 2.0f) {
        area_ = {want.centre, std::ceil(want.radius * kAreaSlack)};
        lightDir_ = dir;
        viewProj_ = ShadowViewProj(area_, dir, still_.size());
        fitted_ = true;
        drawn_ = false;
    }
    return viewProj_;
}

float ShadowLayers::texelMetres() const {
    return still_.size() > 0 ? 2.0f * area_.radius / still_.size() : 0.0f;
}

bool ShadowLayers::StillLayerStale(uint64_t stillSet) const {
    return !drawn_ || stillSet != stillSet_;
}

void ShadowLayers::BeginStill(uint64_t stillSet) {
    still_.Begin();
    stillSet_ = stillSet;
    drawn_ = true;
    liveCopied_ = false;
}

void ShadowLayers::BeginMovers(glm::vec2 lo, glm::vec2 hi) {
    const int size = live_.size();
    Texels now;
    if (lo.x <= hi.x && lo.y <= hi.y) {
        // Clip x, y to texels, a texel more each side for rounding.
        auto texel = [&](float clip) {
            return static_cast<int>(std::floor((clip + 1.0f) * 0.5f * size));
        };
        now = {std::max(texel(lo.x) - 1, 0), std::max(texel(lo.y) - 1, 0),
               std::min(texel(hi.x) + 1, size - 1), std::min(texel(hi.y) + 1, size - 1)};
    }
    // What last frame's movers covered, and what this frame's will, starts from the cache.
    Texels copy = moversDrawn_;
    if (!liveCopied_) copy = {0, 0, size - 1, size - 1};
    if (!now.empty())
        copy = copy.empty() ? now
                            : Texels{std::min(copy.x0, now.x0), std::min(copy.y0, now.y0),
                                     std::max(copy.x1, now.x1), std::max(copy.y1, now.y1)};
    if (!copy.empty()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, live_.framebuffer());
        glBlitFramebuffer(copy.x0, copy.y0, copy.x1 + 1, copy.y1 + 1, copy.x0, copy.y0, copy.x1 + 1,
                          copy.y1 + 1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    liveCopied_ = true;
    moversDrawn_ = now;
    glBindFramebuffer(GL_FRAMEBUFFER, live_.framebuffer());
    glViewport(0, 0, size, size);
}

}  // namespace gh
