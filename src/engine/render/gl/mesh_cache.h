#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/aabb.h"
#include "engine/render/gl/gl.h"
#include "engine/render/gl/gpu_geometry.h"
#include "engine/render/mesh.h"

namespace gh {

/// A run of a mesh's triangles in index order, with the bounds of its corners.
struct IndexBlock {
    GLsizei first = 0;  ///< the run's first index
    GLsizei count = 0;  ///< indices in it
    Aabb bounds;        ///< the mesh's own space
};

/// A mesh as the GPU holds it.
struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
    Aabb bounds;
    bool flat = false;  ///< welded: draw with the flat-interpolating shaders (see PackForGpu)
    /// A large still mesh's triangles in runs of kBlockTriangles (empty for the others): a
    /// terrain or road chunk that reaches out of view need not send the driver what lies
    /// there, which it would shade only to clip away.
    std::vector<IndexBlock> blocks;
    uint32_t version = 0;
    bool uploaded = false;
    std::weak_ptr<const Mesh> source;
    int64_t lastUsed = 0;
};

inline constexpr int kBlockTriangles = 64;

/// The runs of `indices` (triangles, in their order) of `kBlockTriangles` triangles each, the
/// last one shorter, with the bounds of the `vertices` they use; none for a mesh of fewer
/// than two runs.
std::vector<IndexBlock> IndexBlocks(const std::vector<uint32_t>& indices,
                                    const std::vector<GpuVertex>& vertices);

/// Uploads meshes on first use and when their version changes; frees the GPU copy of a mesh
/// that no longer exists. A mesh drawn without a texture gets a copy without UVs, which welds
/// tighter (a mesh drawn both ways has both). Vertex attributes: 0 position, 1 normal, 2 uv, 3
/// colour; the instance attributes 4..6 are bound per draw by the caller.
class MeshCache {
public:
    MeshCache();
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;
    /// The current GPU copy of `mesh`, or null when it has no triangles.
    GpuMesh* Get(const MeshPtr& mesh, int64_t frame, bool textured = true);
    /// Frees copies whose mesh is gone (call now and then).
    void Sweep();
    size_t size() const { return entries_.size(); }

private:
    void Upload(GpuMesh& gpu, const Mesh& mesh, bool textured);
    /// A value no other cache, and no earlier state of this one's table, has had: a mesh's
    /// `gpuSlot` holds entries only while its `cache` equals it.
    static uint64_t NewSerial();
    std::unordered_map<uint64_t, GpuMesh> entries_;  ///< by mesh id and layout
    uint64_t serial_;
};

}  // namespace gh
