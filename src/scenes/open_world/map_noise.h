#pragma once
#include <cmath>
#include <cstdint>

#include "engine/core/cell_noise.h"

namespace gh::ow {

/// 0..1 from a lattice point and a seed; the same everywhere, every run.
inline float HashNoise(int ix, int iz, uint32_t seed) { return CellNoise(ix, iz, seed + 1u); }

/// Smooth value noise in -1..1 with one lattice cell per unit of x and z.
inline float ValueNoise(float x, float z, uint32_t seed) {
    const float fx = std::floor(x), fz = std::floor(z);
    const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
    float u = x - fx, v = z - fz;
    u = u * u * (3.0f - 2.0f * u);
    v = v * v * (3.0f - 2.0f * v);
    const float a = HashNoise(ix, iz, seed), b = HashNoise(ix + 1, iz, seed);
    const float c = HashNoise(ix, iz + 1, seed), d = HashNoise(ix + 1, iz + 1, seed);
    const float top = a + (b - a) * u, bottom = c + (d - c) * u;
    return 2.0f * (top + (bottom - top) * v) - 1.0f;
}

}  // namespace gh::ow
