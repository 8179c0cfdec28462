/*
 * Keeps one program per combination of shadows, texture and flat faces, and skips GL calls whose
 * state is already in place. BeginFrame stores the frame's values and advances a counter; Use then
 * picks a program, hands it those values the first time it comes up in that frame, and sets the
 * material only when it differs from the last one. This tracking holds only while no other code
 * changes the same GL state, hence Reset.
 */
#include "engine/render/gl/surface_programs.h"

#include <algorithm>
#include <string>

#include "engine/render/gl/shaders.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/material.h"

namespace gh {

SurfacePrograms::~SurfacePrograms() {
    if (sharpShadows_) glDeleteSamplers(1, &sharpShadows_);
    if (filteredShadows_) glDeleteSamplers(1, &filteredShadows_);
}

bool SurfacePrograms::Init() {
    sharpShadows_ = ShadowMap::MakeSampler(false);
    filteredShadows_ = ShadowMap::MakeSampler(true);
    // The array is filled in the index order Pick reads: shadows, texture, flat. The first failed
    // build ends Init.
    for (int s = 0; s < 2; ++s)
        for (int t = 0; t < 2; ++t)
            for (int f = 0; f < 2; ++f) {
                std::string defines = "#define SHADOWS " + std::to_string(s) +
                                      "\n#define TEXTURED " + std::to_string(t) +
                                      "\n#define FLAT " + std::to_string(f) + "\n";
                if (!variants_[s][t][f].program.Build("surface", shaders::kSurfaceVertex,
                                                      shaders::kSurfaceFragment, defines))
                    return false;
            }
    return true;
}

void SurfacePrograms::BeginFrame(const SurfaceFrame& frame) {
    frame_ = frame;
    ++frameNumber_;
    Reset();
}

// Writes into the program in use, so Use activates `v` first. Without shadows the light matrix and
// map can be left out, because Use then picks only variants built with SHADOWS 0.
void SurfacePrograms::SetFrameUniforms(Variant& v) {
    ShaderProgram& p = v.program;
    const SurfaceFrame& f = frame_;
    glUniformMatrix4fv(p.uniform("uViewProj"), 1, GL_FALSE, &f.viewProj[0][0]);
    glUniform3fv(p.uniform("uSunDir"), 1, &f.toSun[0]);
    glUniform3fv(p.uniform("uSunColor"), 1, &f.sunColor[0]);
    glUniform3fv(p.uniform("uAmbientSky"), 1, &f.ambientSky[0]);
    glUniform3fv(p.uniform("uAmbientGround"), 1, &f.ambientGround[0]);
    glUniform3fv(p.uniform("uCameraPos"), 1, &f.cameraPos[0]);
    glUniform3fv(p.uniform("uFogColor"), 1, &f.fogColor[0]);
    glUniform1i(p.uniform("uTexture"), 0);
    if (f.shadows) {
        glUniformMatrix4fv(p.uniform("uLightViewProj"), 1, GL_FALSE, &f.lightViewProj[0][0]);
        glUniform1i(p.uniform("uShadowMap"), 1);
    }
    v.frameSet = frameNumber_;
}

void SurfacePrograms::Use(const Material& m, bool flat, int shadowed, TextureCache& textures,
                          GLuint sampler, int64_t frameNumber) {
    // Levels 1 and 2 share a program and differ only in the sampler bound below; a frame without
    // shadows forces 0.
    shadowed = frame_.shadows ? std::clamp(shadowed, 0, 2) : 0;
    Variant& v = Pick(shadowed > 0, m.texture != nullptr, flat);
    if (&v != current_) {
        v.program.Use();
        if (v.frameSet != frameNumber_) SetFrameUniforms(v);
        current_ = &v;
        // Uniforms belong to a program, so after a switch even the same material has to be set
        // again.
        currentMaterial_ = nullptr;
    }
    // Unit 1's texture and sampler belong to the context, not to a program, so they outlast a
    // change of variant.
    if (shadowed && shadowed != shadowRead_) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, frame_.shadowMap);
        glBindSampler(1, shadowed == 2 ? filteredShadows_ : sharpShadows_);
        shadowRead_ = shadowed;
    }
    // Materials are compared by address: one edited in place between two draws in a row keeps its
    // earlier uniforms.
    if (&m == currentMaterial_) return;
    currentMaterial_ = &m;
    ShaderProgram& p = v.program;
    glUniform4fv(p.uniform("uColor"), 1, &m.color[0]);
    glUniform3fv(p.uniform("uEmissive"), 1, &m.emissive[0]);
    glUniform1i(p.uniform("uUnlit"), m.unlit ? 1 : 0);
    // A material without fog gets an empty range.
    glm::vec2 fog = m.fog ? frame_.fogRange : glm::vec2(0.0f);
    glUniform2fv(p.uniform("uFogRange"), 1, &fog[0]);
    if (m.texture) {
        glm::vec4 uvx(m.textureScale, m.textureOffset);
        glUniform4fv(p.uniform("uUvTransform"), 1, &uvx[0]);
        // Unit 0 must be active before Get, which may bind a texture to upload it and would
        // otherwise displace the shadow map on unit 1.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures.Get(m.texture, true, frameNumber));
        glBindSampler(0, sampler);
    }
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

}  // namespace gh
