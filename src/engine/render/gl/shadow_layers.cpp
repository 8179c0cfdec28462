#include "engine/render/gl/shadow_layers.h"

#include <cmath>

namespace gh {

namespace {
// The cached area is this much larger than the view needs, so the camera can wander (or
// turn) a way before the still casters are drawn again.
constexpr float kAreaSlack = 1.3f;
}  // namespace

bool ShadowLayers::Ensure(int size) {
    if (size == still_.size() && size == frame_.size()) return true;
    fitted_ = drawn_ = false;
    return still_.Ensure(size) && frame_.Ensure(size);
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

bool ShadowLayers::StillLayerStale(uint64_t stillSet) const {
    return !drawn_ || stillSet != stillSet_;
}

void ShadowLayers::BeginStill(uint64_t stillSet) {
    still_.Begin(true);
    stillSet_ = stillSet;
    drawn_ = true;
}

void ShadowLayers::BeginMovers() {
    const int n = frame_.size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.framebuffer());
    glBlitFramebuffer(0, 0, n, n, 0, 0, n, n, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    frame_.Begin(false);
}

}  // namespace gh
