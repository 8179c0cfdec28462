#pragma once
#include <functional>

#include "engine/render/mesh.h"

namespace gh {

/// How far a regular polygon of `sides` strays inside the circle of `radius` through its
/// corners.
float PolygonError(float radius, int sides);

/// Hangs coarser stand-ins under `fine` (see Mesh::coarser): `make(k, error)` builds level k
/// (1, 2, ...) and says how far it strays, or returns null when there is none. A level that
/// saves under a fifth of the triangles of the one before is skipped.
void AddCoarserChain(Mesh& fine, const std::function<MeshPtr(int level, float& error)>& make);

}  // namespace gh
