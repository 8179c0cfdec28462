#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/aabb.h"

namespace gh {

struct GpuMesh;

/// A triangle mesh in CPU memory. Building or editing one never touches the GPU (meshes are
/// made at scene build time, possibly on a loading thread); the renderer uploads it on the
/// main thread the first time it is drawn and again whenever `version()` changes.
class Mesh {
public:
    Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;  ///< one per position; flat shading repeats vertices
    std::vector<glm::vec2> uvs;      ///< empty, or one per position
    std::vector<glm::vec4> colors;   ///< empty (white), or one per position
    std::vector<uint32_t> indices;   ///< three per triangle
    /// Hint: rewritten often (trails), uploaded to a streaming buffer.
    bool dynamic = false;
    /// A stand-in with fewer triangles for far away (it may have its own), whose surface
    /// strays at most `coarserError` (in this mesh's units) from this one's. The renderer
    /// draws it where that error would cover less than about a pixel.
    std::shared_ptr<Mesh> coarser;
    float coarserError = 0.0f;

    /// Call after editing the arrays so the renderer uploads them again.
    void MarkChanged() { ++version_; }
    uint64_t id() const { return id_; }
    uint32_t version() const { return version_; }
    size_t vertexCount() const { return positions.size(); }
    size_t triangleCount() const { return indices.size() / 3; }
    /// Bounds of the positions (walks them; the renderer caches the result per version).
    Aabb bounds() const;
    /// Every array the right length and every index in range.
    bool valid() const;

    /// Where a renderer's mesh cache keeps its GPU copies of this mesh (one for each vertex
    /// layout), so that finding them for each renderer each frame is no table look-up. Only
    /// that cache reads or writes it, on the thread that draws; `cache` names the cache and
    /// the state of its table the entries were found in.
    struct GpuSlot {
        uint64_t cache = 0;
        GpuMesh* entries[2] = {nullptr, nullptr};
    };
    mutable GpuSlot gpuSlot;

private:
    uint64_t id_;
    uint32_t version_ = 0;
};
using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace gh
