#pragma once
#include "engine/render/gl/gpu_geometry.h"
#include "engine/render/mesh.h"

// Checks of generated meshes shared by the engine's mesh tests and the game's content tests.
namespace gh {

/// Signed volume by the divergence theorem: positive when every face winds outwards.
float SignedVolume(const Mesh& m);
/// Every stored normal agrees with its triangle's winding.
bool NormalsMatchWinding(const Mesh& m);
/// Valid, not empty, marked for upload, wound outwards; of `volume` when it is over 0, else
/// of some positive volume.
void ExpectClosedAndOutward(const Mesh& m, float volume);
/// At least `minLevels` coarser stand-ins, each with fewer triangles, a growing error and
/// bounds within that error of the fine mesh's.
void ExpectCoarserStandIns(const Mesh& fine, int minLevels);
/// Every packed triangle is its source triangle turned about its corners (same winding, same
/// UVs when kept), and its last vertex carries the source's normal and colour.
void ExpectSameTriangles(const Mesh& m, const GpuGeometry& g, bool keepUvs);

}  // namespace gh
