#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/palette.h"

namespace gh {

/// A height grid with roads painted into its vertex colours. Heights come from `heights`
/// ((cellsX + 1) * (cellsZ + 1) samples above origin.y, row by row along X) when given, else
/// from `height` (world y). The road mask (0 none, 1 road) comes from `road`, if any. Each cell
/// is split along its (ix+1, iz)-(ix, iz+1) diagonal.
struct TerrainDesc {
    int cellsX = 64;
    int cellsZ = 64;
    float cellSize = 4.0f;
    glm::vec3 origin{0.0f};  ///< world position of sample (0, 0)
    std::vector<float> heights;
    std::function<float(float x, float z)> height;  ///< world x, z -> y
    std::function<float(float x, float z)> road;    ///< world x, z -> 0..1
    glm::vec4 grass = palette::kGrass;
    glm::vec4 grassDark = palette::kGrassDark;
    glm::vec4 roadColor = palette::kDirt;
    glm::vec4 rock = palette::kRock;
    glm::vec4 sand = palette::kSand;
    float rockSlope = 0.75f;   ///< faces whose normal.y is below this are rock
    float sandBelow = -1e9f;   ///< faces lower than this are sand (shores)
    uint32_t seed = 7;         ///< grass variation
};

/// Height of sample (ix, iz) as the mesh uses it.
float TerrainSample(const TerrainDesc& desc, int ix, int iz);

/// The terrain cut into square chunks of `chunkCells` cells, in world coordinates (draw them
/// at the origin), so the renderer can cull what is out of view.
std::vector<MeshPtr> MakeTerrainChunks(const TerrainDesc& desc, int chunkCells = 32);
/// The whole terrain as one mesh.
MeshPtr MakeTerrain(const TerrainDesc& desc);

}  // namespace gh
