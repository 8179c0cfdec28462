#pragma once
#include <glm/glm.hpp>

#include "engine/render/render_component.h"

namespace gh {

/// Per-scene look: ambient light, sky gradient and fog. A scene without one uses the defaults.
class RenderSettings final : public RenderComponent {
public:
    RenderSettings() : RenderComponent(Kind::Settings) {}
    glm::vec3 ambientColor{0.46f, 0.50f, 0.58f};
    glm::vec3 skyZenith{0.30f, 0.52f, 0.84f};
    glm::vec3 skyHorizon{0.78f, 0.86f, 0.93f};
    glm::vec3 groundColor{0.50f, 0.58f, 0.46f};  ///< below the horizon
    bool fog = true;
    /// Fog blends to the horizon colour; 0 distances follow the camera's far clip.
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
    /// Share of the sky under cloud, 0 (clear) to 1 (overcast).
    float cloudCover = 0.55f;
    glm::vec3 cloudColor{1.0f, 1.0f, 1.0f};
    /// The sun's disc stands in the sky along the light's bearing, but no higher than this
    /// (degrees), so the chase views, which look a little down, see it when facing it.
    float sunDiscMaxElevation = 14.0f;
    /// Shadows cover this far from the camera (high setting only).
    float shadowDistance = 50.0f;
};

}  // namespace gh
