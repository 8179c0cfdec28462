/*
 * Converts points between window pixels and the element's local space, using the matrix, scale and
 * screen height stored by the last layout.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace gh {

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(0.0f);
}

// Undoes LocalToScreen step by step. An element scaled to nothing has no inverse, so it yields
// infinity, which ContainsScreenPoint then finds outside the rectangle.
glm::vec2 RectTransform::ScreenToLocal(glm::vec2 px) const {
    if (pixelsPerUnit_ <= 0.0f || std::abs(glm::determinant(localToCanvas_)) < 1e-12f)
        return glm::vec2(INFINITY);
    const glm::vec3 canvas(px.x / pixelsPerUnit_, (screenHeightPx_ - px.y) / pixelsPerUnit_, 1.0f);
    return glm::vec2(glm::inverse(localToCanvas_) * canvas);
}

glm::vec2 RectTransform::LocalToScreen(glm::vec2 local) const {
    const glm::vec3 c = localToCanvas_ * glm::vec3(local, 1.0f);
    return {c.x * pixelsPerUnit_, screenHeightPx_ - c.y * pixelsPerUnit_};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 px) const {
    return rect_.contains(ScreenToLocal(px));
}

}  // namespace gh
