#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/color.h"

namespace gh {

/// A height grid with roads painted into its vertex colours. Heights come from `heights`
/// ((cellsX + 1) * (cellsZ + 1) samples above origin.y, row by row along X) when given, else
/// from `height` (world y). The road mask (0 none, 1 road) comes from `road`, if any. Each cell
/// is split along its (ix+1, iz)-(ix, iz+1) diagonal. Colours and normals belong to the
/// samples, so they blend smoothly across cells: no cell reads as a tile of its own.
struct TerrainDesc {
    int cellsX = 64;
    int cellsZ = 64;
    float cellSize = 4.0f;
    glm::vec3 origin{0.0f};  ///< world position of sample (0, 0)
    std::vector<float> heights;
    std::function<float(float x, float z)> height;  ///< world x, z -> y
    std::function<float(float x, float z)> road;    ///< world x, z -> 0..1
    glm::vec4 grass = color::Rgb(118, 160, 78);
    glm::vec4 grassDark = color::Rgb(92, 136, 64);
    glm::vec4 dryGrass = color::Rgb(160, 160, 90);
    glm::vec4 dirt = color::Rgb(164, 128, 88);  ///< bare patches in the grass
    glm::vec4 roadColor = color::Rgb(164, 128, 88);
    glm::vec4 rock = color::Rgb(128, 122, 116);
    glm::vec4 sand = color::Rgb(218, 196, 146);
    float rockSlope = 0.75f;   ///< ground whose normal.y is below this is rock
    float sandBelow = -1e9f;   ///< ground lower than this is sand (shores)
    float dryAbove = 1e9f;     ///< ground higher than this turns to dry grass
    float patchSize = 40.0f;   ///< metres across the broad patches (keep it over 8 cells)
    uint32_t seed = 7;         ///< grass variation
};

/// The ground's colour at world point `p` with surface normal `n` and road mask `road`
/// (0..1): what the terrain's vertices get, for anything laid on it that must blend in.
glm::vec4 GroundColour(const TerrainDesc& desc, const glm::vec3& p, const glm::vec3& n,
                       float road = 0.0f);

/// Height of sample (ix, iz) as the mesh uses it.
float TerrainSample(const TerrainDesc& desc, int ix, int iz);

/// The terrain cut into square chunks of `chunkCells` cells, in world coordinates (draw them
/// at the origin), so the renderer can cull what is out of view.
std::vector<MeshPtr> MakeTerrainChunks(const TerrainDesc& desc, int chunkCells = 32);
/// The whole terrain as one mesh.
MeshPtr MakeTerrain(const TerrainDesc& desc);

}  // namespace gh
