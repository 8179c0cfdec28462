#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "scenes/open_world/road_network.h"

namespace gh::ow {

/// The heights of the open world on a square grid of kCellSize: rolling hills, a rim of
/// high ground at the edge, the lake basin, flat pads for the town, the site and the yards,
/// and the roads cut and filled into the hills at a gentle grade with a rough surface.
/// Sample (ix, iz) stands at world (origin.x + ix * kCellSize, h, origin.z + iz * kCellSize);
/// each cell is split along its (ix + 1, iz)-(ix, iz + 1) diagonal, as the collider and the
/// mesh split it, so Height() is the surface a wheel stands on.
class TerrainGrid {
public:
    static constexpr float kMaxGrade = 0.10f;  ///< steepest road climb
    static constexpr float kShoulder = 12.0f;  ///< road verge over which the hills blend in

    explicit TerrainGrid(const RoadNetwork& roads);

    int samplesPerSide() const { return n_; }
    int cellsPerSide() const { return n_ - 1; }
    glm::vec2 origin() const { return {-kHalfSize, -kHalfSize}; }
    const std::vector<float>& heights() const { return heights_; }
    float sample(int ix, int iz) const;

    /// Surface height at world (x, z), on the collider's triangles; clamped at the edges.
    float Height(float x, float z) const;
    float Height(glm::vec2 p) const { return Height(p.x, p.y); }
    glm::vec3 Normal(float x, float z) const;
    /// World point on the ground.
    glm::vec3 Ground(glm::vec2 p, float lift = 0.0f) const { return {p.x, Height(p) + lift, p.y}; }

    /// 0..1: how much road there is at (x, z) (for painting the ground under the roads).
    float RoadMask(float x, float z) const;
    /// Distance to the nearest road centreline, up to the shoulder (further reads as far).
    float RoadDistance(float x, float z) const;

    /// The landform before pads and roads (hills, rim, lake basin).
    static float Hills(float x, float z);
    /// True where the ground of Hills lies under the lake water.
    static bool InLake(float x, float z, float margin = 0.0f);

private:
    float Pads(float x, float z, float h) const;
    void CutRoads(const RoadNetwork& roads);
    size_t index(int ix, int iz) const { return static_cast<size_t>(iz) * n_ + ix; }

    int n_ = 0;
    std::vector<float> heights_;
    std::vector<float> roadDistance_;  // per sample, to the nearest centreline
    std::vector<float> roadMask_;      // per sample, 0..1
};

}  // namespace gh::ow
