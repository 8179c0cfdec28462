#pragma once
#include "engine/render/gl/gl.h"

namespace gh {

/// An offscreen colour and depth target for drawing the 3D view at part of the window's
/// resolution (the low setting: a software rasteriser shades fewer pixels), stretched over
/// the window afterwards so the UI can still be drawn sharp on top.
class ScaledView {
public:
    ~ScaledView();
    /// Binds a target of `width` x `height`, made or remade at that size; false when GL
    /// refuses one (the caller then draws straight to the window).
    bool Begin(int width, int height);
    GLuint framebuffer() const { return fbo_; }
    /// Stretches the target over the window's framebuffer, filtered, and binds that.
    void Present(int windowWidth, int windowHeight) const;

private:
    void Free();
    GLuint fbo_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace gh
