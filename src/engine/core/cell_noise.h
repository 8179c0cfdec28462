#pragma once
#include <cmath>
#include <cstdint>

namespace gh {

/// A repeatable value in 0..1 for a grid cell and a seed: speckle for ground colours and
/// the lattice of smooth terrain noise.
inline float CellNoise(int ix, int iz, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(ix) * 73856093u ^ static_cast<uint32_t>(iz) * 19349663u ^
                 seed * 83492791u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

/// Smooth value noise in 0..1 over the lattice of CellNoise, one cell per unit of x and z.
inline float SmoothCellNoise(float x, float z, uint32_t seed) {
    const float fx = std::floor(x), fz = std::floor(z);
    const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
    float u = x - fx, v = z - fz;
    u = u * u * (3.0f - 2.0f * u);
    v = v * v * (3.0f - 2.0f * v);
    const float a = CellNoise(ix, iz, seed), b = CellNoise(ix + 1, iz, seed);
    const float c = CellNoise(ix, iz + 1, seed), d = CellNoise(ix + 1, iz + 1, seed);
    const float top = a + (b - a) * u, bottom = c + (d - c) * u;
    return top + (bottom - top) * v;
}

}  // namespace gh
