#pragma once
#include "engine/physics/collider.h"

namespace gh {

/// A sphere around center() (radius scaled by the largest world-scale axis).
class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    ColliderShape shape() const override { return ColliderShape::Sphere; }
    const char* typeName() const override { return "SphereCollider"; }

private:
    float radius_ = 0.5f;
};

}  // namespace gh
