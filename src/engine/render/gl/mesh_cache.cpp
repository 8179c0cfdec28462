#include "engine/render/gl/mesh_cache.h"

#include <algorithm>
#include <vector>

namespace gh {

namespace {

struct Vertex {
    float pos[3];
    float normal[3];
    float uv[2];
    uint8_t color[4];
};
static_assert(sizeof(Vertex) == 36);

void Free(GpuMesh& g) {
    if (g.vao) glDeleteVertexArrays(1, &g.vao);
    if (g.vbo) glDeleteBuffers(1, &g.vbo);
    if (g.ibo) glDeleteBuffers(1, &g.ibo);
    g.vao = g.vbo = g.ibo = 0;
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

MeshCache::~MeshCache() {
    for (auto& [id, g] : entries_) Free(g);
}

GpuMesh* MeshCache::Get(const std::shared_ptr<const Mesh>& mesh, int64_t frame) {
    if (!mesh || mesh->indices.empty()) return nullptr;
    GpuMesh& g = entries_[mesh->id()];
    g.lastUsed = frame;
    if (!g.uploaded || g.version != mesh->version()) {
        if (!mesh->valid()) return nullptr;
        g.source = mesh;
        Upload(g, *mesh);
    }
    return g.indexCount > 0 ? &g : nullptr;
}

void MeshCache::Upload(GpuMesh& g, const Mesh& m) {
    std::vector<Vertex> verts(m.positions.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        Vertex& v = verts[i];
        for (int k = 0; k < 3; ++k) {
            v.pos[k] = m.positions[i][k];
            v.normal[k] = m.normals[i][k];
        }
        glm::vec2 uv = m.uvs.empty() ? glm::vec2(0.0f) : m.uvs[i];
        v.uv[0] = uv.x;
        v.uv[1] = uv.y;
        glm::vec4 c = m.colors.empty() ? glm::vec4(1.0f) : m.colors[i];
        for (int k = 0; k < 4; ++k) v.color[k] = Byte(c[k]);
    }
    GLenum usage = m.dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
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
        for (GLuint a = 4; a <= 10; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    } else {
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    }
    glBufferData(GL_ARRAY_BUFFER, verts.size() * sizeof(Vertex), verts.data(), usage);
    if (m.positions.size() <= 0xffff) {
        std::vector<uint16_t> idx(m.indices.begin(), m.indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * 2, idx.data(), usage);
        g.indexType = GL_UNSIGNED_SHORT;
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, m.indices.size() * 4, m.indices.data(), usage);
        g.indexType = GL_UNSIGNED_INT;
    }
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(m.indices.size());
    g.bounds = m.bounds();
    g.version = m.version();
    g.uploaded = true;
}

void MeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace gh
