#pragma once
#include <glm/glm.hpp>

#include "engine/render/aabb.h"

namespace gh {

/// The six planes of a view-projection volume, for culling.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProj);
    /// False only when the box lies wholly outside one plane (a conservative test).
    bool Intersects(const Aabb& box) const;

private:
    glm::vec4 planes_[6];
};

/// A ball around part of the world.
struct Sphere {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
    /// True when `inner` lies wholly inside.
    bool Holds(const Sphere& inner) const;
};

/// The ball around the camera's view from the near clip out to `distance`. Its radius does
/// not change as the camera turns.
Sphere ViewSliceSphere(const glm::mat4& cameraView, float fovYDeg, float aspect, float nearClip,
                       float distance);

/// The light's orthographic view-projection for a shadow map over `area`, deep enough for
/// casters a way towards the sun, moved in whole texels so shadow edges do not crawl as the
/// area moves.
glm::mat4 ShadowViewProj(const Sphere& area, const glm::vec3& lightDir, int mapSize);

/// ShadowViewProj over ViewSliceSphere: a shadow map covering the camera's view out to
/// `distance`.
glm::mat4 FitShadowViewProj(const glm::mat4& cameraView, float fovYDeg, float aspect,
                            float nearClip, float distance, const glm::vec3& lightDir,
                            int mapSize);

}  // namespace gh
