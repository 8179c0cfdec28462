#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace gh {

namespace {
// The engine's cameras between OnEnable and OnDisable, in the order they were enabled.
struct EnabledCameras {
    std::vector<Camera*> list;
};
}  // namespace

Camera::~Camera() { Forget(); }

void Camera::OnEnable() {
    Forget();
    engine().registry<EnabledCameras>().list.push_back(this);
    listed_ = true;
}

void Camera::OnDisable() { Forget(); }

void Camera::Forget() {
    if (!listed_) return;  // never listed: a camera of a scene built and dropped unseen
    auto& cameras = engine().registry<EnabledCameras>().list;
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
    listed_ = false;
}

Camera* Camera::main(const Engine& engine) {
    Camera* best = nullptr;
    for (Camera* c : engine.registry<EnabledCameras>().list) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().destroyed()) continue;
        const Scene& s = c->scene();
        bool current = (engine.hasActiveScene() && &s == &engine.activeScene()) ||
                       &s == &engine.persistentScene();
        if (!current) continue;
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The world is left-handed (+X right, +Y up, +Z forward) and GL's view space looks down
    // -Z: mirroring Z keeps +X on the right of the screen (and flips the winding, see the
    // renderer's front face).
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    float n = std::max(nearClip, 1e-3f);
    float f = std::max(farClip, n * 1.001f);
    return glm::perspective(glm::radians(fov), std::max(aspect, 1e-3f), n, f);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world, float aspect) const {
    glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = projectionMatrix(aspect) * view;
    float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

}  // namespace gh
