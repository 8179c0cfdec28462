#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "engine/render/aabb.h"
#include "engine/render/gl/gl.h"

namespace gh {

struct GpuMesh;
struct Material;

/// One mesh renderer to draw this frame.
struct DrawItem {
    GpuMesh* gpu;
    const Material* material;
    glm::mat4 world;
    bool castShadows;
    bool visible;       ///< in the camera's view (else only a shadow caster)
    float distance;     ///< from the camera to the centre of its bounds
    Aabb bounds;        ///< world space
    const void* owner;  ///< the renderer it comes from (the same one frame after frame)
    bool moving;        ///< moved, or changed mesh, in the last few frames
    /// How it reads the shadow map: 0 out of the shadows' reach (drawn without the lookup),
    /// 1 one compare, 2 a filtered one (near the camera, where the map's texels would show).
    uint8_t shadowed;
};

/// Draws of one (material, mesh) pair, shadowed or not, with their instance range.
struct Batch {
    GpuMesh* gpu;
    const Material* material;
    size_t firstInstance;
    GLsizei count;
    float nearest = 0.0f;  ///< distance of its nearest instance
    uint8_t shadowed = 0;  ///< as DrawItem::shadowed
    const DrawItem* first = nullptr;  ///< its first instance
};

/// Collects per-instance data (the model matrix's three rows) for all the frame's draws into one
/// buffer, uploaded once, and issues the instanced draws.
class InstanceBatches {
public:
    static constexpr size_t kFloatsPerInstance = 12;
    bool Init();
    ~InstanceBatches();
    void Clear() { data_.clear(); }
    /// Groups `items` (already sorted by material then mesh) into batches.
    std::vector<Batch> Add(const std::vector<const DrawItem*>& items);
    /// Uploads everything added since Clear.
    void Upload();
    /// Binds the mesh and its instance range and draws.
    void Draw(const Batch& batch) const;
    /// The same, only the given runs of the mesh's indices (first index, count).
    void Draw(const Batch& batch, const std::vector<std::pair<GLsizei, GLsizei>>& runs) const;

private:
    void Bind(const Batch& batch) const;
    GLuint vbo_ = 0;
    std::vector<float> data_;
};

}  // namespace gh
