#pragma once
#include <vector>

#include "engine/physics/collider.h"

namespace gh {

/// Static terrain: a grid of heights. Sample (x, z) sits at local
/// (x * spacing.x, heights[z * columns + x], z * spacing.y), so the grid starts at the
/// object's origin (plus center()) and runs along +X and +Z. Use it (or a plane-like modest
/// box) for ground: ray tests against a huge box are centimetres off.
class HeightfieldCollider final : public Collider {
public:
    int columns() const { return columns_; }  ///< samples along X
    int rows() const { return rows_; }        ///< samples along Z
    const glm::vec2& spacing() const { return spacing_; }
    const std::vector<float>& heights() const { return heights_; }
    /// `heights` holds columns × rows samples, row by row; both counts must be ≥ 2.
    void setHeights(int columns, int rows, std::vector<float> heights, glm::vec2 spacing);
    /// Height of the surface at a local (x, z) point, on the same triangles the collision
    /// uses (each cell split along its (0,1)-(1,0) diagonal), clamped to the grid.
    float HeightAt(float x, float z) const;
    ColliderShape shape() const override { return ColliderShape::Heightfield; }
    const char* typeName() const override { return "HeightfieldCollider"; }

private:
    int columns_ = 0;
    int rows_ = 0;
    glm::vec2 spacing_{1.0f};
    std::vector<float> heights_;
};

}  // namespace gh
