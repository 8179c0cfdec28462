/*
 * Keeps a row-by-row height grid and samples its surface by interpolating inside one triangle of a
 * cell.
 */
#include "engine/physics/heightfield_collider.h"

#include <algorithm>
#include <cmath>

namespace gh {

void HeightfieldCollider::setHeights(int columns, int rows, std::vector<float> heights,
                                     glm::vec2 spacing) {
    columns_ = columns;
    rows_ = rows;
    heights_ = std::move(heights);
    spacing_ = spacing;
    ShapeChanged();
}

float HeightfieldCollider::HeightAt(float x, float z) const {
    if (columns_ < 2 || rows_ < 2 || heights_.size() != static_cast<size_t>(columns_) * rows_)
        return 0.0f;
    // Clamping makes points off the grid read the height of the nearest edge.
    float gx = std::clamp((x - center().x) / spacing_.x, 0.0f, columns_ - 1.0f);
    float gz = std::clamp((z - center().z) / spacing_.y, 0.0f, rows_ - 1.0f);
    // On the far edge the last cell is reused: with 5 columns, gx 4 gives cx 3 and fx 1, so cx + 1
    // stays in range.
    int cx = std::min(static_cast<int>(gx), columns_ - 2);
    int cz = std::min(static_cast<int>(gz), rows_ - 2);
    float fx = gx - cx, fz = gz - cz;
    auto h = [&](int dx, int dz) { return heights_[(cz + dz) * columns_ + (cx + dx)]; };
    float y;
    // Beyond the diagonal, heights are measured back from corner (1,1).
    if (fx + fz <= 1.0f)
        y = h(0, 0) + fx * (h(1, 0) - h(0, 0)) + fz * (h(0, 1) - h(0, 0));
    else
        y = h(1, 1) + (1.0f - fx) * (h(0, 1) - h(1, 1)) + (1.0f - fz) * (h(1, 0) - h(1, 1));
    return y + center().y;
}

}  // namespace gh
