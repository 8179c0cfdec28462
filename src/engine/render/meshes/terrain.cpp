#include "engine/render/meshes/terrain.h"

#include <algorithm>

#include "engine/render/meshes/mesh_builder.h"

namespace gh {

namespace {

float CellNoise(int ix, int iz, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(ix) * 73856093u ^ static_cast<uint32_t>(iz) * 19349663u ^
                 seed * 83492791u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

glm::vec4 FaceColor(const TerrainDesc& d, const glm::vec3& a, const glm::vec3& b,
                    const glm::vec3& c, int ix, int iz) {
    glm::vec3 centre = (a + b + c) / 3.0f;
    glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    glm::vec4 ground = glm::mix(d.grass, d.grassDark, CellNoise(ix, iz, d.seed) * 0.8f);
    if (centre.y < d.sandBelow) ground = d.sand;
    if (n.y < d.rockSlope) ground = d.rock;
    if (d.road) {
        float m = std::clamp(d.road(centre.x, centre.z), 0.0f, 1.0f);
        // A crisp edge with a thin verge reads better than a soft blur at low poly counts.
        float t = std::clamp((m - 0.25f) / 0.5f, 0.0f, 1.0f);
        glm::vec4 road = glm::mix(d.roadColor, palette::Shade(d.roadColor, -0.06f),
                                  CellNoise(ix + 991, iz, d.seed) * 0.6f);
        ground = glm::mix(ground, road, t);
    }
    return ground;
}

void AddCells(const TerrainDesc& d, int x0, int z0, int x1, int z1, MeshBuilder& b) {
    auto P = [&](int ix, int iz) {
        return d.origin + glm::vec3(ix * d.cellSize, TerrainSample(d, ix, iz), iz * d.cellSize);
    };
    for (int iz = z0; iz < z1; ++iz)
        for (int ix = x0; ix < x1; ++ix) {
            glm::vec3 p00 = P(ix, iz), p10 = P(ix + 1, iz), p01 = P(ix, iz + 1);
            glm::vec3 p11 = P(ix + 1, iz + 1);
            // Split along (ix+1, iz)-(ix, iz+1); both triangles face +Y.
            b.AddTriangle(p00, p01, p10, FaceColor(d, p00, p01, p10, ix, iz));
            b.AddTriangle(p10, p01, p11, FaceColor(d, p10, p01, p11, ix, iz));
        }
}

}  // namespace

float TerrainSample(const TerrainDesc& d, int ix, int iz) {
    ix = std::clamp(ix, 0, d.cellsX);
    iz = std::clamp(iz, 0, d.cellsZ);
    if (!d.heights.empty()) {
        size_t i = static_cast<size_t>(iz) * (d.cellsX + 1) + ix;
        return i < d.heights.size() ? d.heights[i] : 0.0f;
    }
    if (d.height)
        return d.height(d.origin.x + ix * d.cellSize, d.origin.z + iz * d.cellSize) - d.origin.y;
    return 0.0f;
}

std::vector<MeshPtr> MakeTerrainChunks(const TerrainDesc& d, int chunkCells) {
    chunkCells = std::max(1, chunkCells);
    std::vector<MeshPtr> out;
    for (int z0 = 0; z0 < d.cellsZ; z0 += chunkCells)
        for (int x0 = 0; x0 < d.cellsX; x0 += chunkCells) {
            MeshBuilder b;
            AddCells(d, x0, z0, std::min(x0 + chunkCells, d.cellsX),
                     std::min(z0 + chunkCells, d.cellsZ), b);
            out.push_back(b.Build());
        }
    return out;
}

MeshPtr MakeTerrain(const TerrainDesc& d) {
    MeshBuilder b;
    AddCells(d, 0, 0, d.cellsX, d.cellsZ, b);
    return b.Build();
}

}  // namespace gh
