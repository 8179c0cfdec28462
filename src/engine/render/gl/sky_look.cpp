/*
 * Draws the sky behind the scene: a dome with gradient, glow and clouds, then the sun's disc added
 * on top. Init builds the programs and empty buffers and has to succeed before Draw. Each Draw
 * caps the sun's height, refits both meshes if that direction moved, uploads only the dome
 * triangles in view, and dims the disc by the cloud in front of it. That dimming samples the cloud
 * image on the CPU with the numbers the shader uses.
 */
#include "engine/render/gl/sky_look.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/gl/shaders.h"
#include "engine/render/gl/sky_dome.h"
#include "engine/render/gl/surface_programs.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/render_settings.h"
#include "engine/render/textures.h"

namespace gh {

namespace {

// The wind moves the cloud layer this many texture widths a second.
constexpr glm::vec2 kCloudDrift{0.0021f, 0.0009f};
// How sharply a cloud's edge cuts off, per unit of thickness over the threshold.
constexpr float kCloudSoftness = 6.0f;

// Writes to whichever buffer is bound to the target, so the right vertex array or buffer has to be
// bound first.
template <class T>
void Upload(GLenum target, const std::vector<T>& data, GLenum usage = GL_STATIC_DRAW) {
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

}  // namespace

SkyLook::SkyLook() : clouds_(MakeCloudTexture(256)) {}

bool SkyLook::Init() {
    if (!dome_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment) ||
        !disc_.Build("sun disc", shaders::kSunDiscVertex, shaders::kSunDiscFragment))
        return false;
    domeGeometry_.Create();
    StreamGeometry::FloatAttribute(0, 3, sizeof(glm::vec3), 0);
    discGeometry_.Create();
    glBindVertexArray(0);
    // A unit direction is never within the refit tolerance of zero, so the first Draw fills the
    // buffers.
    fittedTo_ = glm::vec3(0.0f);
    return true;
}

glm::vec3 SkyLook::DiscDirection(const glm::vec3& toSun, float maxElevationDeg) {
    const float flat = std::hypot(toSun.x, toSun.z);
    // A sun straight overhead has no bearing to keep, and dividing by flat would blow up.
    if (flat < 1e-4f) return toSun;
    // Only the height is capped, so the bearing stays true: a sun at 60 degrees with a cap of 25
    // is drawn at 25. The cap itself is held to at least 0.5 degrees.
    const float elevation =
        std::min(std::atan2(toSun.y, flat), glm::radians(std::max(maxElevationDeg, 0.5f)));
    return {toSun.x / flat * std::cos(elevation), std::sin(elevation),
            toSun.z / flat * std::cos(elevation)};
}

// Gives the cloud's opacity along dir, from 0 to 0.92, so the disc keeps at least 8 percent of its
// light. Nothing covers a direction at or below the horizon.
float SkyLook::CloudOver(const glm::vec3& dir, float threshold, const glm::vec2& drift) const {
    if (dir.y <= 0.0f || !clouds_ || clouds_->width <= 0) return 0.0f;
    // The dome's cloud layer, read the way the texture's sampler reads it.
    const glm::vec2 uv = glm::vec2(dir.x, dir.z) * (0.16f / (dir.y + 0.06f)) + drift;
    const int w = clouds_->width, h = clouds_->height;
    // Texel centres lie half a texel in: at a width of 256, u = 0.5 / 256 gives x = 0, the first
    // texel exactly.
    const float x = uv.x * w - 0.5f, y = uv.y * h - 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    auto red = [&](int px, int py) {
        // In C++ the remainder of a negative number is negative, so the width is added back: -1
        // becomes 255 at a width of 256, matching a repeating texture.
        px = ((px % w) + w) % w;
        py = ((py % h) + h) % h;
        return clouds_->rgba[(static_cast<size_t>(py) * w + px) * 4] / 255.0f;
    };
    const float tx = x - x0, ty = y - y0;
    const float thick = glm::mix(glm::mix(red(x0, y0), red(x0 + 1, y0), tx),
                                 glm::mix(red(x0, y0 + 1), red(x0 + 1, y0 + 1), tx), ty);
    return std::clamp((thick - threshold) * kCloudSoftness, 0.0f, 1.0f) *
           std::clamp(dir.y * 5.0f - 0.1f, 0.0f, 1.0f) * 0.92f;
}

void SkyLook::Fit(const glm::vec3& disc) {
    if (glm::distance(disc, fittedTo_) < 1e-4f) return;
    fittedTo_ = disc;
    const SkyDomeMesh dome = BuildSkyDome(disc);
    glBindVertexArray(domeGeometry_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, domeGeometry_.vbo);
    Upload(GL_ARRAY_BUFFER, dome.directions);
    // Kept on the CPU because each frame picks its visible triangles from them; the disc's indices
    // go to the GPU once per fit.
    domeDirections_ = dome.directions;
    domeIndices_ = dome.indices;

    const SunDiscMesh sun = BuildSunDisc(disc);
    struct Vertex {
        glm::vec3 dir;
        float weight;
    };
    std::vector<Vertex> vertices;
    for (size_t i = 0; i < sun.directions.size(); ++i)
        vertices.push_back({sun.directions[i], sun.weights[i]});
    glBindVertexArray(discGeometry_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, discGeometry_.vbo);
    Upload(GL_ARRAY_BUFFER, vertices);
    // The index buffer binding belongs to the vertex array, so this fills the disc's own, which
    // must still be bound.
    Upload(GL_ELEMENT_ARRAY_BUFFER, sun.indices);
    StreamGeometry::FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, dir));
    StreamGeometry::FloatAttribute(1, 1, sizeof(Vertex), offsetof(Vertex, weight));
    discIndices_ = static_cast<int>(sun.indices.size());
    glBindVertexArray(0);
}

// The dome goes first because the disc adds to what is already there. The radius has to lie
// between the near and far planes even though depth is pinned to 1, since clipping happens before
// the depth range applies.
void SkyLook::Draw(const RenderSettings& rs, const SurfaceFrame& f, float radius,
                   TextureCache& textures, GLuint repeatSampler, int64_t frame) {
    const glm::vec3 disc = DiscDirection(f.toSun, rs.sunDiscMaxElevation);
    Fit(disc);
    // Cover 0 puts the threshold above any thickness; 1 below all of it.
    const float cover = std::clamp(rs.cloudCover, 0.0f, 1.0f);
    const float threshold = 1.02f - cover * 1.04f;
    // The wrap at 100000 seconds does not jump: the layer has then moved 210 and 90 whole widths,
    // which look the same when the texture repeats. Keeping only the fraction saves float
    // precision in the lookup.
    const glm::vec2 drift = glm::fract(kCloudDrift * static_cast<float>(std::fmod(f.seconds, 1e5)));

    // The sky lies beyond everything: at the far plane's depth, wherever its dome is.
    glDepthRangef(1.0f, 1.0f);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    dome_.Use();
    glUniformMatrix4fv(dome_.uniform("uViewProj"), 1, GL_FALSE, &f.viewProj[0][0]);
    glUniform3fv(dome_.uniform("uCameraPos"), 1, &f.cameraPos[0]);
    glUniform1f(dome_.uniform("uRadius"), radius);
    glUniform3fv(dome_.uniform("uZenith"), 1, &rs.skyZenith[0]);
    glUniform3fv(dome_.uniform("uHorizon"), 1, &rs.skyHorizon[0]);
    glUniform3fv(dome_.uniform("uGround"), 1, &rs.groundColor[0]);
    glUniform3fv(dome_.uniform("uSunDir"), 1, &disc[0]);
    glUniform3fv(dome_.uniform("uSunColor"), 1, &f.sunColor[0]);
    glUniform3fv(dome_.uniform("uCloudColor"), 1, &rs.cloudColor[0]);
    glUniform2fv(dome_.uniform("uCloudDrift"), 1, &drift[0]);
    glUniform2f(dome_.uniform("uCloudCover"), threshold, kCloudSoftness);
    glUniform1i(dome_.uniform("uClouds"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures.Get(clouds_, true, frame));
    glBindSampler(0, repeatSampler);
    // TrianglesInView appends, so last frame's triangles have to go first.
    inView_.clear();
    TrianglesInView(domeDirections_, domeIndices_, f.viewProj, f.cameraPos, radius, inView_);
    glBindVertexArray(domeGeometry_.vao);
    Upload(GL_ELEMENT_ARRAY_BUFFER, inView_, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(inView_.size()), GL_UNSIGNED_SHORT, nullptr);

    // The disc adds its light over the dome, dimmed as a cloud drifts across it.
    const glm::vec3 light = f.sunColor * (1.0f - CloudOver(disc, threshold, drift));
    disc_.Use();
    glUniformMatrix4fv(disc_.uniform("uViewProj"), 1, GL_FALSE, &f.viewProj[0][0]);
    glUniform3fv(disc_.uniform("uCameraPos"), 1, &f.cameraPos[0]);
    glUniform1f(disc_.uniform("uRadius"), radius);
    glUniform3fv(disc_.uniform("uDiscLight"), 1, &light[0]);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glBindVertexArray(discGeometry_.vao);
    glDrawElements(GL_TRIANGLES, discIndices_, GL_UNSIGNED_SHORT, nullptr);
    glDisable(GL_BLEND);

    glBindVertexArray(0);
    // Left as they were, the range and mask would put later draws at the far plane and stop them
    // writing depth.
    glDepthRangef(0.0f, 1.0f);
    glDepthMask(GL_TRUE);
}

}  // namespace gh
