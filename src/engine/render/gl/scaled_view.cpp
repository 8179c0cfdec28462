/*
 * Holds an offscreen framebuffer that Begin binds for drawing and Present stretches over the
 * window. Begin reuses the target while the size stays the same and otherwise frees and remakes
 * it. Present needs a Begin that returned true, as it reads fbo_ and the stored size.
 */
#include "engine/render/gl/scaled_view.h"

#include "engine/core/log.h"

namespace gh {

ScaledView::~ScaledView() {
    Free();
}

void ScaledView::Free() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed handles make a second Free harmless and tell Begin to build anew.
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

bool ScaledView::Begin(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    if (!fbo_ || width != width_ || height != height_) {
        Free();
        glGenRenderbuffers(1, &color_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Warn("scaled view framebuffer incomplete; drawing at full size");
            // Puts the window's framebuffer back, so the caller can draw straight on. With fbo_
            // zero again, the next Begin makes a fresh attempt.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            Free();
            return false;
        }
        width_ = width;
        height_ = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    return true;
}

void ScaledView::Present(int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Copies colour alone: depth is not needed after the view is drawn, and GL allows linear
    // filtering for colour but not for depth.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace gh
