/*
 * Stores the new points before ShapeChanged() announces them.
 */
#include "engine/physics/convex_hull_collider.h"

namespace gh {

void ConvexHullCollider::setPoints(std::vector<glm::vec3> points) {
    points_ = std::move(points);
    ShapeChanged();
}

}  // namespace gh
