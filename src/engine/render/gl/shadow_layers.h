#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/frustum.h"
#include "engine/render/gl/shadow_map.h"

namespace gh {

/// The sun's shadow map in two layers. Casters that keep still are drawn into a cached map,
/// again only when the view leaves the area it covers or the still set changes; a frame with
/// moving casters copies that map and draws the movers over the copy. Most frames then draw
/// a handful of casters instead of the whole neighbourhood.
class ShadowLayers {
public:
    /// (Re)creates both maps at `size` texels; false when GL refuses.
    bool Ensure(int size);
    /// The light's view-projection for a frame that needs `want` shadowed: the cached one
    /// while its area still holds `want`, else a new one over a somewhat larger area.
    const glm::mat4& Fit(const Sphere& want, const glm::vec3& lightDir);
    /// Whether the still casters must be drawn again: the area moved, or `stillSet` (a digest
    /// of the still casters in it) differs from the one last drawn.
    bool StillLayerStale(uint64_t stillSet) const;
    /// Binds and clears the cached map for the still casters, and records `stillSet`.
    void BeginStill(uint64_t stillSet);
    /// Copies the cached map into the frame's map and binds it for the movers.
    void BeginMovers();
    /// The map to sample: the frame's when movers were drawn this frame, else the cached one.
    GLuint texture(bool movers) const { return movers ? frame_.texture() : still_.texture(); }
    /// Forgets the cached layer (the next frame draws it again).
    void Invalidate() { drawn_ = false; }

private:
    ShadowMap still_;
    ShadowMap frame_;
    Sphere area_;
    glm::vec3 lightDir_{0.0f};
    glm::mat4 viewProj_{1.0f};
    bool fitted_ = false;
    bool drawn_ = false;
    uint64_t stillSet_ = 0;
};

}  // namespace gh
