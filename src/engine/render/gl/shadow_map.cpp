/*
 * Owns a 16-bit depth texture and the framebuffer that draws into it. Ensure has to succeed before
 * Begin, because with no map held Begin would bind framebuffer 0, the default one. Shaders read
 * the texture through a separate sampler, which carries the depth comparison.
 */
#include "engine/render/gl/shadow_map.h"

#include "engine/core/log.h"

namespace gh {

ShadowMap::~ShadowMap() {
    Free();
}

void ShadowMap::Free() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (tex_) glDeleteTextures(1, &tex_);
    fbo_ = tex_ = 0;
    size_ = 0;
}

bool ShadowMap::Ensure(int size) {
    if (size == size_ && fbo_) return true;
    // Storage from glTexStorage2D cannot be resized, so a new size needs a new texture.
    Free();
    glGenTextures(1, &tex_);
    glBindTexture(GL_TEXTURE_2D, tex_);
    // Read through a sampler of MakeSampler, which holds the compare and the filtering.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, tex_, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Log::Warn("shadow map framebuffer incomplete; shadows off");
        Free();
        return false;
    }
    // Set only on success, so a failed call is tried afresh next time.
    size_ = size;
    return true;
}

GLuint ShadowMap::MakeSampler(bool filtered) {
    GLuint s = 0;
    glGenSamplers(1, &s);
    const GLint filter = filtered ? GL_LINEAR : GL_NEAREST;
    glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(s, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glSamplerParameteri(s, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    return s;
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    // glClear obeys the depth mask; left off, it would keep the old depths.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace gh
