/*
 * Numbers meshes as they are made, and measures and checks their arrays on request by walking them
 * in full.
 */
#include "engine/render/mesh.h"

#include <atomic>

namespace gh {

namespace {
std::atomic<uint64_t> nextMeshId{1};
}

// Relaxed order is enough: threads building meshes need distinct ids, not an order between them.
Mesh::Mesh() : id_(nextMeshId.fetch_add(1, std::memory_order_relaxed)) {}

Aabb Mesh::bounds() const {
    Aabb box;
    for (const auto& p : positions) box.add(p);
    return box;
}

bool Mesh::valid() const {
    const size_t n = positions.size();
    if (normals.size() != n) return false;
    if (!uvs.empty() && uvs.size() != n) return false;
    if (!colors.empty() && colors.size() != n) return false;
    if (indices.size() % 3 != 0) return false;
    for (uint32_t i : indices)
        if (i >= n) return false;
    return true;
}

}  // namespace gh
