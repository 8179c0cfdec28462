#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/frustum.h"
#include "engine/render/gl/shadow_map.h"

namespace gh {

/// The sun's shadow map, kept in two copies. Casters that keep still are drawn into a cached
/// map, again only when the view leaves the area it covers or the still set changes. The map
/// surfaces read is that cached depth with the casters that move drawn over it: each frame
/// only the part of it the movers covered last frame is copied back from the cache before
/// they are drawn again, so most frames copy and draw a truck or two instead of the whole
/// neighbourhood, and a surface makes one lookup for both kinds of caster.
class ShadowLayers {
public:
    /// (Re)creates the maps, `size` texels wide; false when GL refuses.
    bool Ensure(int size);
    /// The light's view-projection for a frame that needs `want` shadowed: the cached one
    /// while its area still holds `want`, else a new one over a somewhat larger area.
    const glm::mat4& Fit(const Sphere& want, const glm::vec3& lightDir);
    /// Metres of the ground across one texel of the maps.
    float texelMetres() const;
    /// Whether the still casters must be drawn again: the area moved, or `stillSet` (a digest
    /// of the still casters in it) differs from the one last drawn.
    bool StillLayerStale(uint64_t stillSet) const;
    /// Binds and clears the cached map for the still casters, and records `stillSet`.
    void BeginStill(uint64_t stillSet);
    /// Binds the map surfaces read, the cached map again wherever movers were drawn into it
    /// (everywhere after the still casters were drawn), for this frame's movers to be drawn
    /// into with the same view-projection; they lie in `lo`..`hi` of the light's clip x, y
    /// (empty, lo > hi, when nothing moves).
    void BeginMovers(glm::vec2 lo, glm::vec2 hi);
    GLuint texture() const { return live_.texture(); }

private:
    /// A rectangle of texels, x0 > x1 when empty.
    struct Texels {
        int x0 = 1, y0 = 1, x1 = 0, y1 = 0;
        bool empty() const { return x0 > x1 || y0 > y1; }
    };

    ShadowMap still_;
    ShadowMap live_;
    Sphere area_;
    glm::vec3 lightDir_{0.0f};
    glm::mat4 viewProj_{1.0f};
    bool fitted_ = false;
    bool drawn_ = false;
    bool liveCopied_ = false;  ///< the live map holds the cached one outside moversDrawn_
    Texels moversDrawn_;
    uint64_t stillSet_ = 0;
};

}  // namespace gh
