#pragma once
#include <cstdint>

#include "engine/core/cell_noise.h"

namespace gh::ow {

/// 0..1 from a lattice point and a seed; the same everywhere, every run.
inline float HashNoise(int ix, int iz, uint32_t seed) { return CellNoise(ix, iz, seed + 1u); }

/// Smooth value noise in -1..1 with one lattice cell per unit of x and z.
inline float ValueNoise(float x, float z, uint32_t seed) {
    return 2.0f * SmoothCellNoise(x, z, seed + 1u) - 1.0f;
}

}  // namespace gh::ow
