/*
 * Turns a mesh into the vertex and index arrays that go to the GPU. PackForGpu hands a still mesh
 * whose triangles each have one normal and colour to Weld, and copies any other mesh vertex by
 * vertex with its indices unchanged. Weld looks corners up by position and UV in a hash table and
 * rotates each triangle so that its last index names a vertex holding that face's normal and
 * colour. Both paths build vertices through Pack, which expects a normal for each position.
 */
#include "engine/render/gl/gpu_geometry.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/render/mesh.h"

namespace gh {

namespace {

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5, so 128. Clamping first keeps the cast in
// range for colours outside 0 to 1.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

GpuVertex Pack(const Mesh& m, uint32_t i, bool keepUv) {
    GpuVertex v{};
    for (int k = 0; k < 3; ++k) {
        v.pos[k] = m.positions[i][k];
        v.normal[k] = m.normals[i][k];
    }
    // UVs left out stay zero from the initialiser, so the corner table sees them as equal and
    // merges on position alone.
    if (keepUv && !m.uvs.empty()) {
        v.uv[0] = m.uvs[i].x;
        v.uv[1] = m.uvs[i].y;
    }
    glm::vec4 c = m.colors.empty() ? glm::vec4(1.0f) : m.colors[i];
    for (int k = 0; k < 4; ++k) v.color[k] = Byte(c[k]);
    return v;
}

bool SameFace(const GpuVertex& a, const GpuVertex& b) {
    return std::memcmp(a.normal, b.normal, sizeof a.normal) == 0 &&
           std::memcmp(a.color, b.color, sizeof a.color) == 0;
}

// Compares bits because CornerHash hashes bits: a float compare would call 0.0 and -0.0 equal
// while they hash apart.
bool SameCorner(const GpuVertex& a, const GpuVertex& b) {
    return std::memcmp(a.pos, b.pos, sizeof a.pos) == 0 &&
           std::memcmp(a.uv, b.uv, sizeof a.uv) == 0;
}

struct CornerHash {
    size_t operator()(const GpuVertex& v) const {
        uint32_t w[5];
        std::memcpy(w, v.pos, 12);
        std::memcpy(w + 3, v.uv, 8);
        size_t h = 1469598103934665603ull;
        for (uint32_t x : w) h = (h ^ x) * 1099511628211ull;
        return h;
    }
};
struct CornerEq {
    bool operator()(const GpuVertex& a, const GpuVertex& b) const { return SameCorner(a, b); }
};

bool IsFlat(const Mesh& m) {
    if (m.indices.empty()) return false;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        if (m.normals[a] != m.normals[b] || m.normals[a] != m.normals[c]) return false;
        if (!m.colors.empty() && (m.colors[a] != m.colors[b] || m.colors[a] != m.colors[c]))
            return false;
    }
    return true;
}

// For a quad ABC, ACD of one face, the first triangle adds C as vertex 0 (owned), A as 1 and B as
// 2, and writes 1, 2, 0. The second finds C already carrying the face, adds D as 3 and writes 3,
// 1, 0: four vertices for two triangles.
GpuGeometry Weld(const Mesh& m, bool keepUvs) {
    GpuGeometry g;
    g.flat = true;
    g.indices.reserve(m.indices.size());
    // Every welded vertex of a corner; `owned` once a triangle reads its normal and colour.
    std::unordered_map<GpuVertex, std::vector<uint32_t>, CornerHash, CornerEq> corners;
    std::vector<bool> owned;
    corners.reserve(m.indices.size());
    auto add = [&](const GpuVertex& v, bool own) {
        auto id = static_cast<uint32_t>(g.vertices.size());
        g.vertices.push_back(v);
        owned.push_back(own);
        corners[v].push_back(id);
        return id;
    };
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        GpuVertex c[3];
        for (int k = 0; k < 3; ++k) c[k] = Pack(m, m.indices[t + k], keepUvs);
        const std::vector<uint32_t>* found[3];
        for (int k = 0; k < 3; ++k) {
            auto it = corners.find(c[k]);
            found[k] = it == corners.end() ? nullptr : &it->second;
        }
        // Pick the corner to lead with (last): one that already carries this face (a quad's
        // second half), else one whose vertex no triangle reads yet, else a new copy.
        int last = -1;
        uint32_t lastId = 0;
        for (int pass = 0; pass < 2 && last < 0; ++pass)
            for (int k = 0; k < 3 && last < 0; ++k) {
                if (!found[k]) continue;
                for (uint32_t id : *found[k]) {
                    bool fits =
                        pass == 0 ? owned[id] && SameFace(g.vertices[id], c[k]) : !owned[id];
                    if (!fits) continue;
                    last = k;
                    lastId = id;
                    break;
                }
            }
        if (last >= 0 && !owned[lastId]) {
            // Earlier triangles use this vertex as one of their first two corners, whose normal
            // and colour flat interpolation ignores, so the overwrite changes none of them.
            // Position and UV stay, so its key in the table still holds.
            std::memcpy(g.vertices[lastId].normal, c[last].normal, sizeof c[last].normal);
            std::memcpy(g.vertices[lastId].color, c[last].color, sizeof c[last].color);
            owned[lastId] = true;
        }
        if (last < 0) {
            last = 2;
            lastId = add(c[2], true);
        }
        // The other two corners in winding order before it; any vertex of theirs will do.
        for (int step = 1; step <= 2; ++step) {
            // Leading with corner 0 gives the order 1, 2, 0, a rotation that keeps the winding.
            // The lookup is repeated because add may just have entered a corner at the same place.
            int k = (last + step) % 3;
            auto it = corners.find(c[k]);
            g.indices.push_back(it != corners.end() ? it->second.front() : add(c[k], false));
        }
        g.indices.push_back(lastId);
    }
    return g;
}

}  // namespace

GpuGeometry PackForGpu(const Mesh& mesh, bool keepUvs) {
    if (!mesh.dynamic && IsFlat(mesh)) return Weld(mesh, keepUvs);
    GpuGeometry g;
    g.vertices.reserve(mesh.positions.size());
    for (uint32_t i = 0; i < mesh.positions.size(); ++i) g.vertices.push_back(Pack(mesh, i, true));
    g.indices = mesh.indices;
    return g;
}

}  // namespace gh
