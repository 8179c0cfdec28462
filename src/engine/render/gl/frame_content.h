#pragma once
#include <vector>

#include "engine/render/gl/instance_batches.h"

namespace gh {

class Engine;
class Frustum;
class Light;
class MeshCache;
class ParticleEmitter;
class RenderSettings;
class TrailRenderer;

/// What one frame draws, gathered from the active and the persistent scene.
struct FrameContent {
    std::vector<DrawItem> items;
    std::vector<const ParticleEmitter*> emitters;
    std::vector<const TrailRenderer*> trails;
    const Light* light = nullptr;
    const RenderSettings* settings = nullptr;

    /// Walks the scenes' active objects; uploads meshes that are new or changed.
    void Collect(Engine& engine, const Frustum& view, const glm::vec3& cameraPos,
                 MeshCache& meshes, int64_t frame);
};

}  // namespace gh
