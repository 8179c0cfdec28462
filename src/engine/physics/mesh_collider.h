#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace gh {

/// A static triangle mesh (indices in threes). On a RigidBody it is ignored with a
/// warning: moving bodies need convex shapes. Not for triggers either (an object deep
/// inside a mesh touches none of its triangles).
class MeshCollider final : public Collider {
public:
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    void setMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);
    ColliderShape shape() const override { return ColliderShape::Mesh; }
    const char* typeName() const override { return "MeshCollider"; }

private:
    std::vector<glm::vec3> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace gh
