#pragma once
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

}  // namespace gh
