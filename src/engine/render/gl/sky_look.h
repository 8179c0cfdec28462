#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/image_data.h"
#include "engine/render/gl/gl.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/stream_geometry.h"

namespace gh {

class RenderSettings;
class TextureCache;
struct SurfaceFrame;

/// The sky: a dome of its gradient, haze, the sun's glow and the drifting cloud layer, and
/// the sun's disc over it. The dome's colours are worked out per vertex, so a pixel of sky
/// costs one texture read; the disc is a small fan of its own.
class SkyLook {
public:
    SkyLook();
    /// Builds the programs; false if they did not build.
    bool Init();
    /// Draws the sky into the pixels nothing has covered (after the opaque pass, with the
    /// depth test on). `radius` must lie between the view's near and far planes.
    void Draw(const RenderSettings& rs, const SurfaceFrame& f, float radius, TextureCache& textures,
              GLuint repeatSampler, int64_t frame);
    /// Towards the sun's disc: the light's bearing, its elevation capped (degrees).
    static glm::vec3 DiscDirection(const glm::vec3& toSun, float maxElevationDeg);
    /// How much cloud stands in front of `dir` at this drift (0 clear .. 1 hidden), as the
    /// dome draws it.
    float CloudOver(const glm::vec3& dir, float threshold, const glm::vec2& drift) const;

private:
    void Fit(const glm::vec3& disc);

    ImagePtr clouds_;
    ShaderProgram dome_;
    ShaderProgram disc_;
    StreamGeometry domeGeometry_;
    StreamGeometry discGeometry_;
    std::vector<glm::vec3> domeDirections_;
    std::vector<uint16_t> domeIndices_;
    std::vector<uint16_t> inView_;  // this frame's share of domeIndices_
    int discIndices_ = 0;
    glm::vec3 fittedTo_{0.0f};
};

}  // namespace gh
