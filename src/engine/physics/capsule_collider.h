#pragma once
#include "engine/physics/collider.h"

namespace gh {

/// A capsule along one local axis; height is end to end, caps included.
class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    float height() const { return height_; }
    int direction() const { return direction_; }  ///< 0 = X, 1 = Y, 2 = Z
    void setRadius(float radius);
    void setHeight(float height);
    void setDirection(int axis);
    ColliderShape shape() const override { return ColliderShape::Capsule; }
    const char* typeName() const override { return "CapsuleCollider"; }

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace gh
