/*
 * Stores a new sphere radius, then reports the change through ShapeChanged.
 */
#include "engine/physics/sphere_collider.h"

namespace gh {

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

}  // namespace gh
