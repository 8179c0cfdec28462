#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/instance_batches.h"

namespace gh {

class Engine;
class Frustum;
class Light;
class MeshRenderer;
class MeshCache;
class ParticleEmitter;
class RenderSettings;
class TrailRenderer;
struct GpuMesh;

/// What one frame draws, gathered from the active and the persistent scene.
struct FrameContent {
    /// Frames a renderer must keep its place and mesh to count as still.
    static constexpr int64_t kStillFrames = 30;

    std::vector<DrawItem> items;  ///< in view, or casting shadows
    int culled = 0;               ///< renderers left out: out of view and casting none
    std::vector<const ParticleEmitter*> emitters;
    std::vector<const TrailRenderer*> trails;
    const Light* light = nullptr;
    const RenderSettings* settings = nullptr;

    /// Where the frame is seen from.
    struct View {
        const Frustum& frustum;
        glm::vec3 cameraPos;
        /// A mesh gives way to its coarser stand-in beyond this many metres per metre of the
        /// stand-in's error (pixels per radian over the pixels of error allowed).
        float coarserBeyondPerMetre;
        /// Fog start and end (end <= start: none). Fog hides detail as it hides the rest.
        glm::vec2 fogRange{0.0f};
        /// Shadows may be drawn: renderers out of view are kept as casters.
        bool shadows = false;
    };
    /// Walks the scenes' active objects; uploads meshes that are new or changed.
    void Collect(Engine& engine, const View& view, MeshCache& meshes, int64_t frame);

private:
    void AddRenderer(const MeshRenderer& mr, const View& view, MeshCache& meshes, int64_t frame);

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
