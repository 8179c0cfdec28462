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

/// The light's view-projection for a shadow map covering the camera's view out to
/// `distance`: an orthographic box around that slice of the view, moved in whole texels so
/// shadow edges do not crawl as the camera moves.
glm::mat4 FitShadowViewProj(const glm::mat4& cameraView, float fovYDeg, float aspect,
                            float nearClip, float distance, const glm::vec3& lightDir,
                            int mapSize);

}  // namespace gh
