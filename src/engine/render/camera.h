#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace gh {

class Engine;

/// A view into the scene from its object's transform, looking along +Z.
class Camera final : public Component {
public:
    ~Camera() override;

    float fieldOfView = 60.0f;  ///< vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    /// Background: the sky gradient when set, else a flat clearColor.
    bool clearToSky = true;
    glm::vec4 clearColor{0.45f, 0.62f, 0.82f, 1.0f};
    /// The active camera with the highest depth is the main one.
    float depth = 0.0f;

    void OnEnable() override;
    void OnDisable() override;

    /// The highest-depth active, enabled camera of the engine's active (or persistent) scene.
    static Camera* main(const Engine& engine);

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    /// Viewport coordinates of a world point: x, y in 0..1 from the bottom left, z the distance
    /// along the view (negative behind the camera).
    glm::vec3 WorldToViewportPoint(const glm::vec3& world, float aspect) const;

private:
    void Forget();
    bool listed_ = false;
};

}  // namespace gh
