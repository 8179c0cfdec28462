/*
 * Stores the box's new size and reports the shape change.
 */
#include "engine/physics/box_collider.h"

namespace gh {

void BoxCollider::setSize(const glm::vec3& size) {
    size_ = size;
    ShapeChanged();
}

}  // namespace gh
