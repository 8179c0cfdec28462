/*
 * Each setter stores its value unchecked and reports a shape change, even when the value is the
 * same.
 */
#include "engine/physics/capsule_collider.h"

namespace gh {

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    direction_ = axis;
    ShapeChanged();
}

}  // namespace gh
