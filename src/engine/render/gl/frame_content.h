#pragma once
#include <cstdint>
#include <unordered_map>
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
struct GpuMesh;

/// What one frame draws, gathered from the active and the persistent scene.
struct FrameContent {
    /// Frames a renderer must keep its place and mesh to count as still.
    static constexpr int64_t kStillFrames = 30;

    std::vector<DrawItem> items;
    std::vector<const ParticleEmitter*> emitters;
    std::vector<const TrailRenderer*> trails;
    const Light* light = nullptr;
    const RenderSettings* settings = nullptr;

    /// Walks the scenes' active objects; uploads meshes that are new or changed.
    void Collect(Engine& engine, const Frustum& view, const glm::vec3& cameraPos,
                 MeshCache& meshes, int64_t frame);

private:
    struct Motion {
        glm::mat4 world;
        const GpuMesh* gpu;
        uint32_t version;
        int64_t changed;  ///< frame it last moved
        int64_t seen;
    };
    std::unordered_map<const void*, Motion> motion_;
};

}  // namespace gh
