#pragma once
#include <cstdint>

#include "engine/core/image_data.h"
#include "engine/render/gl/gl.h"

namespace gh {

class RenderSettings;
class ShaderProgram;
class TextureCache;
struct SurfaceFrame;

/// What the sky shows: its gradient, the sun's disc and the drifting clouds. Only sets the
/// sky program's uniforms and texture; drawing it (and where) is the renderer's business.
class SkyLook {
public:
    SkyLook();
    /// Sets `sky`'s uniforms for this frame; `seconds` is the scene clock, for the drift.
    void Apply(ShaderProgram& sky, const RenderSettings& rs, const SurfaceFrame& f,
               TextureCache& textures, GLuint repeatSampler, int64_t frame, double seconds) const;

private:
    ImagePtr clouds_;
};

}  // namespace gh
