#pragma once
#include "engine/render/gl/gl.h"

namespace gh {

/// A depth texture with its framebuffer, compared in the shader (hardware PCF).
class ShadowMap {
public:
    ~ShadowMap();
    /// (Re)creates the map at `size` texels when it differs; false when GL refuses.
    bool Ensure(int size);
    /// Binds the framebuffer and viewport and clears depth.
    void Begin() const;
    GLuint texture() const { return tex_; }
    /// A sampler comparing a map's depths: `filtered`, the four texels round a point blended
    /// (a soft edge), else the nearest one alone. The caller deletes it.
    static GLuint MakeSampler(bool filtered);
    GLuint framebuffer() const { return fbo_; }
    int size() const { return size_; }

private:
    void Free();
    GLuint fbo_ = 0;
    GLuint tex_ = 0;
    int size_ = 0;
};

}  // namespace gh
