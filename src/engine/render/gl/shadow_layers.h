#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/frustum.h"
#include "engine/render/gl/shadow_map.h"

namespace gh {

/// The sun's shadow map in two layers. Casters that keep still are drawn into a cached map,
/// again only when the view leaves the area it covers or the still set changes. Casters that
/// move are drawn each frame into a small map of their own over just the part of the light's
/// view they cover (sharper for it); surfaces there take the darker of the two. Most frames
/// then draw a truck or two instead of the whole neighbourhood.
class ShadowLayers {
public:
    /// (Re)creates the maps (the still one `size` texels wide); false when GL refuses.
    bool Ensure(int size);
    /// The light's view-projection for a frame that needs `want` shadowed: the cached one
    /// while its area still holds `want`, else a new one over a somewhat larger area.
    const glm::mat4& Fit(const Sphere& want, const glm::vec3& lightDir);
    /// Whether the still casters must be drawn again: the area moved, or `stillSet` (a digest
    /// of the still casters in it) differs from the one last drawn.
    bool StillLayerStale(uint64_t stillSet) const;
    /// Binds and clears the cached map for the still casters, and records `stillSet`.
    void BeginStill(uint64_t stillSet);
    /// Binds and clears the movers' map over `lo`..`hi` of the light's view (its clip x, y)
    /// and returns the view-projection to draw them with.
    glm::mat4 BeginMovers(glm::vec2 lo, glm::vec2 hi);
    GLuint stillTexture() const { return still_.texture(); }
    GLuint moverTexture() const { return movers_.texture(); }
    /// Takes a point's coordinates in the still map (0..1) to the movers' map: scale xy,
    /// offset zw.
    const glm::vec4& moverTransform() const { return moverXform_; }

private:
    ShadowMap still_;
    ShadowMap movers_;
    Sphere area_;
    glm::vec3 lightDir_{0.0f};
    glm::mat4 viewProj_{1.0f};
    glm::vec4 moverXform_{0.0f};
    bool fitted_ = false;
    bool drawn_ = false;
    uint64_t stillSet_ = 0;
};

}  // namespace gh
