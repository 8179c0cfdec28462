#include "engine/render/gl/shadow_layers.h"

#include <cmath>

namespace gh {

namespace {
// The cached area is this much larger than the view needs, so the camera can wander (or
// turn) a way before the still casters are drawn again.
constexpr float kAreaSlack = 1.3f;
// The movers' map: a truck's few metres get more texels than the still map gives them.
constexpr int kMoverTexels = 768;
}  // namespace

bool ShadowLayers::Ensure(int size) {
    if (size == still_.size() && movers_.size() == kMoverTexels) return true;
    fitted_ = drawn_ = false;
    return still_.Ensure(size) && movers_.Ensure(kMoverTexels);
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
    still_.Begin();
    stillSet_ = stillSet;
    drawn_ = true;
}

glm::mat4 ShadowLayers::BeginMovers(glm::vec2 lo, glm::vec2 hi) {
    // A box in the still map's clip space stretched over the whole movers' map; depth is
    // left as it is, so both maps compare the same depths.
    glm::vec2 size = glm::max(hi - lo, glm::vec2(1e-4f)), mid = (lo + hi) * 0.5f;
    glm::vec2 k = 2.0f / size;
    glm::mat4 fit(1.0f);
    fit[0][0] = k.x;
    fit[1][1] = k.y;
    fit[3][0] = -mid.x * k.x;
    fit[3][1] = -mid.y * k.y;
    // The same in texture coordinates (0..1 both sides): t' = t * k + (0.5 - (mid + 1) * k / 2).
    moverXform_ = glm::vec4(k, glm::vec2(0.5f) - (mid + 1.0f) * k * 0.5f);
    movers_.Begin();
    return fit * viewProj_;
}

}  // namespace gh
