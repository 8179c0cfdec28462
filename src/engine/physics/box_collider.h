#pragma once
#include "engine/physics/collider.h"

namespace gh {

/// An axis-aligned box in the object's local space (scaled by the object's world scale).
class BoxCollider final : public Collider {
public:
    const glm::vec3& size() const { return size_; }
    void setSize(const glm::vec3& size);
    ColliderShape shape() const override { return ColliderShape::Box; }
    const char* typeName() const override { return "BoxCollider"; }

private:
    glm::vec3 size_{1.0f};
};

}  // namespace gh
