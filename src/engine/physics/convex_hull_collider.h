#pragma once
#include <vector>

#include "engine/physics/collider.h"

namespace gh {

/// The convex hull of a set of local points.
class ConvexHullCollider final : public Collider {
public:
    const std::vector<glm::vec3>& points() const { return points_; }
    void setPoints(std::vector<glm::vec3> points);
    ColliderShape shape() const override { return ColliderShape::ConvexHull; }
    const char* typeName() const override { return "ConvexHullCollider"; }

private:
    std::vector<glm::vec3> points_;
};

}  // namespace gh
