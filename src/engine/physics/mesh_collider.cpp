/*
 * Replaces vertices and indices together, so ShapeChanged() comes after both are stored.
 */
#include "engine/physics/mesh_collider.h"

namespace gh {

void MeshCollider::setMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
}

}  // namespace gh
