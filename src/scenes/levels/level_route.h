#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "scenes/levels/level_desc.h"

namespace gh {

/// The shape of a career level's land, worked out once from its table entry: the road's
/// centre line and height along +Z, and the terrain either side (a valley that keeps the
/// truck on its way, ravines under the bridges, dips under the fords). Pure geometry, so a
/// builder on a loading thread and a test can both ask it.
class LevelRoute {
public:
    explicit LevelRoute(const LevelDesc& desc);

    const LevelDesc& desc() const { return *desc_; }

    /// The road's centre line at `z` (x) and its surface height there (y).
    float CentreX(float z) const;
    float RoadY(float z) const;
    /// The road surface at the centre line, with the heading along the road (degrees about +Y).
    glm::vec3 RoadPoint(float z) const { return {CentreX(z), RoadY(z), z}; }
    float HeadingDeg(float z) const;
    /// Rise of the road per metre at `z`.
    float Grade(float z) const;

    /// Ground height at a world point (the terrain, not the bridges or water).
    float Height(float x, float z) const;
    /// 1 on the road, 0 off it, soft at the edges.
    float RoadMask(float x, float z) const;

    /// Top of a ford's riverbed, where the wheels ride, and its water surface.
    float FordBedY(const LevelFeature& ford) const;
    float FordSurfaceY(const LevelFeature& ford) const;
    /// Top of a bridge deck, and the water at the bottom of its ravine.
    float BridgeDeckY(const LevelFeature& bridge) const;
    float RavineWaterY(const LevelFeature& bridge) const;

    /// The terrain grid: samples from `gridMin` every `spacing` metres, `columns` along X.
    glm::vec2 gridMin() const { return gridMin_; }
    glm::vec2 gridMax() const { return gridMax_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    static constexpr float kSpacing = 2.5f;
    /// Heights of the grid, row by row along X (what the collider and the mesh share).
    std::vector<float> SampleGrid() const;

    /// Where the truck waits, behind the start line, and where the finish zone stands.
    static constexpr float kStartZ = -14.0f;
    float FinishZ() const { return desc_->length; }
    /// Steepest the road ever gets (rise per metre).
    static constexpr float kMaxGrade = 0.26f;
    /// The land before the start and past the finish, in metres.
    static constexpr float kLeadIn = 70.0f;
    /// Distance from the road's centre at which the valley walls rise steeply.
    static constexpr float kWallDistance = 48.0f;
    static constexpr float kRavineDepth = 9.0f;

    /// True inside a bridge's ravine or a ford's water, with a margin (for scenery).
    bool InWater(float z, float margin) const;

private:
    float Lookup(const std::vector<float>& table, float z) const;
    /// 0..1 along z: 1 inside [a, b], easing to 0 over `ramp` outside.
    static float Zone(float z, float a, float b, float ramp);

    const LevelDesc* desc_;
    float tableMin_ = 0.0f;
    static constexpr float kTableStep = 0.5f;
    std::vector<float> x_, y_;
    glm::vec2 gridMin_{0.0f}, gridMax_{0.0f};
    int columns_ = 0, rows_ = 0;
};

}  // namespace gh
