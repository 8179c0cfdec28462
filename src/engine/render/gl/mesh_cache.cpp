/*
 * Keeps GPU copies of meshes, up to two for each mesh (with and without a texture), and refreshes
 * them on demand. Get finds the entry through a note kept on the mesh itself, falling back to the
 * table, and calls Upload when the copy is missing or its version is out of date. Sweep drops
 * entries whose mesh has gone and then changes serial_, which makes the notes on all meshes stale
 * at once. The GL calls need the context current, in the destructor too.
 */
#include "engine/render/gl/mesh_cache.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

#include "engine/render/gl/gpu_geometry.h"

namespace gh {

namespace {

void Free(GpuMesh& g) {
    if (g.vao) glDeleteVertexArrays(1, &g.vao);
    if (g.vbo) glDeleteBuffers(1, &g.vbo);
    if (g.ibo) glDeleteBuffers(1, &g.ibo);
    g.vao = g.vbo = g.ibo = 0;
}

}  // namespace

MeshCache::MeshCache() : serial_(NewSerial()) {}

// Counting starts at 1, so 0 is not handed out as a serial. The counter is shared by all caches,
// which keeps one cache from taking another's note for its own.
uint64_t MeshCache::NewSerial() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

MeshCache::~MeshCache() {
    for (auto& [id, g] : entries_) Free(g);
}

std::vector<IndexBlock> IndexBlocks(const std::vector<uint32_t>& indices,
                                    const std::vector<GpuVertex>& vertices) {
    constexpr size_t kRun = kBlockTriangles * 3;
    std::vector<IndexBlock> blocks;
    // A run is 192 indices, so a mesh below 384 gets no blocks.
    if (indices.size() < 2 * kRun) return blocks;
    for (size_t first = 0; first < indices.size(); first += kRun) {
        IndexBlock b;
        b.first = static_cast<GLsizei>(first);
        // Rounds the last run down to whole triangles: 1000 indices give five runs of 192, then 40
        // left over, of which 39 are kept.
        b.count = static_cast<GLsizei>(std::min(kRun, indices.size() - first) / 3 * 3);
        for (GLsizei i = 0; i < b.count; ++i) {
            const float* p = vertices[indices[first + i]].pos;
            b.bounds.add({p[0], p[1], p[2]});
        }
        if (b.count > 0) blocks.push_back(b);
    }
    return blocks;
}

GpuMesh* MeshCache::Get(const MeshPtr& mesh, int64_t frame, bool textured) {
    if (!mesh || mesh->indices.empty()) return nullptr;
    // Entries stay where they are in the table until one is erased (see Sweep), so the
    // mesh's note of them holds until then.
    Mesh::GpuSlot& slot = mesh->gpuSlot;
    // The note was left by another cache or predates an erasing Sweep; its pointers may dangle, so
    // both are dropped before use.
    if (slot.cache != serial_) slot = {serial_, {nullptr, nullptr}};
    const int layout = textured ? 1 : 0;
    // Mesh id 7 uses key 14 without a texture and 15 with one, so the two layouts do not collide.
    if (!slot.entries[layout]) slot.entries[layout] = &entries_[mesh->id() * 2 + layout];
    GpuMesh& g = *slot.entries[layout];
    g.lastUsed = frame;
    if (!g.uploaded || g.version != mesh->version()) {
        // An invalid mesh yields null even if an older copy is on the GPU; that copy stays in the
        // entry until a valid version replaces it.
        if (!mesh->valid()) return nullptr;
        g.source = mesh;
        Upload(g, *mesh, textured);
    }
    // A still mesh with one or two indices passes as flat and welds to no triangles, so the count
    // can be 0 here.
    return g.indexCount > 0 ? &g : nullptr;
}

void MeshCache::Upload(GpuMesh& g, const Mesh& m, bool textured) {
    using Vertex = GpuVertex;
    GpuGeometry geo = PackForGpu(m, textured);
    const std::vector<Vertex>& verts = geo.vertices;
    GLenum usage = m.dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        // This binding is stored in the vertex array, which is why the branch for an existing copy
        // rebinds the array buffer but not the index buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        const GLsizei stride = sizeof(Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, pos));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, normal));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, uv));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              (void*)offsetof(Vertex, color));
        // Attributes 4 to 6 advance once per instance. Their pointers are left unset here;
        // InstanceBatches::Bind sets them before each draw.
        for (GLuint a = 4; a <= 6; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    } else {
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    }
    glBufferData(GL_ARRAY_BUFFER, verts.size() * sizeof(Vertex), verts.data(), usage);
    // With 65535 vertices the highest index is 65534, which fits 16 bits and halves the index
    // buffer.
    if (verts.size() <= 0xffff) {
        std::vector<uint16_t> idx(geo.indices.begin(), geo.indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * 2, idx.data(), usage);
        g.indexType = GL_UNSIGNED_SHORT;
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, geo.indices.size() * 4, geo.indices.data(), usage);
        g.indexType = GL_UNSIGNED_INT;
    }
    // Unbound so that a later index buffer binding elsewhere does not replace the one stored in
    // this mesh's vertex array.
    glBindVertexArray(0);
    g.flat = geo.flat;
    g.indexCount = static_cast<GLsizei>(geo.indices.size());
    // A mesh rewritten every frame is small and would pay for its blocks again each time.
    g.blocks = m.dynamic ? std::vector<IndexBlock>{} : IndexBlocks(geo.indices, verts);
    g.bounds = m.bounds();
    g.version = m.version();
    g.uploaded = true;
}

void MeshCache::Sweep() {
    bool erased = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry never uploaded (its mesh was invalid) has no source either.
        if (it->second.source.expired()) {
            Free(it->second);
            it = entries_.erase(it);
            erased = true;
        } else {
            ++it;
        }
    }
    // Slots on living meshes are not visited; the new serial makes Get look their entries up
    // again.
    if (erased) serial_ = NewSerial();
}

}  // namespace gh
