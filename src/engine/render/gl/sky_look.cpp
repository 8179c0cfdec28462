#include "engine/render/gl/sky_look.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/surface_programs.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/render_settings.h"
#include "engine/render/textures.h"

namespace gh {

namespace {

// The wind moves the cloud layer this many texture widths a second.
constexpr glm::vec2 kCloudDrift{0.0021f, 0.0009f};

// Towards the disc: the light's bearing, with its elevation capped.
glm::vec3 SunDisc(const glm::vec3& toSun, float maxElevationDeg) {
    const float flat = std::hypot(toSun.x, toSun.z);
    if (flat < 1e-4f) return toSun;
    const float elevation =
        std::min(std::atan2(toSun.y, flat), glm::radians(std::max(maxElevationDeg, 0.5f)));
    return {toSun.x / flat * std::cos(elevation), std::sin(elevation),
            toSun.z / flat * std::cos(elevation)};
}

}  // namespace

SkyLook::SkyLook() : clouds_(MakeCloudTexture(256)) {}

void SkyLook::Apply(ShaderProgram& sky, const RenderSettings& rs, const SurfaceFrame& f,
                    TextureCache& textures, GLuint repeatSampler, int64_t frame,
                    double seconds) const {
    glUniform3fv(sky.uniform("uZenith"), 1, &rs.skyZenith[0]);
    glUniform3fv(sky.uniform("uHorizon"), 1, &rs.skyHorizon[0]);
    glUniform3fv(sky.uniform("uGround"), 1, &rs.groundColor[0]);
    const glm::vec3 disc = SunDisc(f.toSun, rs.sunDiscMaxElevation);
    glUniform3fv(sky.uniform("uSunDir"), 1, &disc[0]);
    glUniform3fv(sky.uniform("uSunColor"), 1, &f.sunColor[0]);
    glUniform3fv(sky.uniform("uCloudColor"), 1, &rs.cloudColor[0]);
    // Cover 0 puts the threshold above any thickness; 1 below all of it.
    const float cover = std::clamp(rs.cloudCover, 0.0f, 1.0f);
    const glm::vec2 drift = glm::fract(kCloudDrift * static_cast<float>(std::fmod(seconds, 1e5)));
    const glm::vec4 shape(1.02f - cover * 1.04f, 6.0f, drift);
    glUniform4fv(sky.uniform("uCloudShape"), 1, &shape[0]);
    glUniform1i(sky.uniform("uClouds"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures.Get(clouds_, true, frame));
    glBindSampler(0, repeatSampler);
}

}  // namespace gh
