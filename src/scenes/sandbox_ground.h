#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/meshes/terrain.h"

namespace gh {

/// The terrain of `desc`, in chunks of `chunkCells` cells, with the level parts under
/// `holes` (x from, x to, z from, z to) left out: lanes and patches drawn on top of the
/// ground then cover nothing twice. Cells that are not flat are kept whole.
std::vector<MeshPtr> GroundWithHoles(const TerrainDesc& desc, const std::vector<glm::vec4>& holes,
                                     int chunkCells);

/// A heightfield's surface (`heights` row by row, `columns` samples along x, `spacing`
/// apart, starting at `origin`), leaving out every column that only repeats the ones
/// beside it: a strip that varies along z alone needs few across. Rows alternate between
/// the two colours.
MeshPtr StripMesh(const std::vector<float>& heights, int columns, glm::vec2 spacing,
                  const glm::vec3& origin, const glm::vec4& light, const glm::vec4& dark);

}  // namespace gh
