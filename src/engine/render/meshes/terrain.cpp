#include "engine/render/meshes/terrain.h"

#include <algorithm>
#include <array>

#include "engine/core/cell_noise.h"
#include "engine/render/meshes/mesh_builder.h"

namespace gh {

namespace {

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

// Grid positions of a chunk's coarse samples every `step` cells, strictly inside (0, n).
std::vector<int> Breaks(int n, int step) {
    std::vector<int> out;
    for (int i = step; i < n; i += step) out.push_back(i);
    return out;
}

struct GridPoint {
    int ix, iz;  ///< sample indices in the terrain
};

// The chunk's coarse stand-in: its border keeps every fine sample, so it meets any
// neighbour at any level without cracks; inside, samples every `step` cells; a band of
// triangles zips the two together. Empty when the chunk is too small for this step.
// `error` gets the largest height difference from the fine surface at the fine samples.
MeshPtr CoarseCells(const TerrainDesc& d, int x0, int z0, int x1, int z1, int step, float& error) {
    std::vector<int> bx = Breaks(x1 - x0, step), bz = Breaks(z1 - z0, step);
    if (bx.empty() || bz.empty() || (bx.size() == 1) != (bz.size() == 1)) return nullptr;
    for (int& v : bx) v += x0;
    for (int& v : bz) v += z0;
    auto P = [&](GridPoint g) {
        return d.origin +
               glm::vec3(g.ix * d.cellSize, TerrainSample(d, g.ix, g.iz), g.iz * d.cellSize);
    };
    std::vector<std::array<GridPoint, 3>> tris;
    for (size_t j = 0; j + 1 < bz.size(); ++j)
        for (size_t i = 0; i + 1 < bx.size(); ++i) {
            GridPoint p00{bx[i], bz[j]}, p10{bx[i + 1], bz[j]}, p01{bx[i], bz[j + 1]},
                p11{bx[i + 1], bz[j + 1]};
            tris.push_back({p00, p01, p10});
            tris.push_back({p10, p01, p11});
        }
    // Both rings run the same way round from their low corner; a side of one matches the
    // same side of the other, so each point gets a position 0..4 along its ring.
    struct RingPoint {
        GridPoint g;
        float t;
    };
    auto ring = [](int ax, int az, int bx1, int bz1, const std::vector<int>& xs,
                   const std::vector<int>& zs) {
        std::vector<RingPoint> out;
        if (ax == bx1 && az == bz1) return std::vector<RingPoint>{{{ax, az}, 0.0f}};
        auto side = [&](const std::vector<int>& steps, bool alongX, bool back, int fixed,
                        float base) {
            int lo = steps.front(), hi = steps.back();
            for (size_t k = 0; k + 1 < steps.size(); ++k) {
                int v = back ? steps[steps.size() - 1 - k] : steps[k];
                float t = base + static_cast<float>(back ? hi - v : v - lo) / (hi - lo);
                out.push_back({alongX ? GridPoint{v, fixed} : GridPoint{fixed, v}, t});
            }
        };
        side(xs, true, false, az, 0.0f);
        side(zs, false, false, bx1, 1.0f);
        side(xs, true, true, bz1, 2.0f);
        side(zs, false, true, ax, 3.0f);
        return out;
    };
    std::vector<int> fx, fz;
    for (int i = x0; i <= x1; ++i) fx.push_back(i);
    for (int i = z0; i <= z1; ++i) fz.push_back(i);
    std::vector<RingPoint> outer = ring(x0, z0, x1, z1, fx, fz);
    std::vector<RingPoint> inner = ring(bx.front(), bz.front(), bx.back(), bz.back(), bx, bz);
    size_t i = 0, j = 0;
    auto tOf = [](const std::vector<RingPoint>& r, size_t k) {
        return k < r.size() ? r[k].t : 4.0f;
    };
    while (i < outer.size() || (j < inner.size() && inner.size() > 1)) {
        const GridPoint& o = outer[i % outer.size()].g;
        const GridPoint& in = inner[j % inner.size()].g;
        bool advanceOuter =
            inner.size() == 1 || (i < outer.size() && tOf(outer, i + 1) <= tOf(inner, j + 1));
        if (advanceOuter) {
            tris.push_back({o, outer[(i + 1) % outer.size()].g, in});
            ++i;
        } else {
            tris.push_back({o, inner[(j + 1) % inner.size()].g, in});
            ++j;
        }
    }
    MeshBuilder b;
    error = 0.0f;
    for (auto& t : tris) {
        glm::vec3 a = P(t[0]), c1 = P(t[1]), c2 = P(t[2]);
        // Every triangle faces up.
        if (glm::cross(c1 - a, c2 - a).y < 0.0f) {
            std::swap(t[1], t[2]);
            std::swap(c1, c2);
        }
        glm::vec3 centre = (a + c1 + c2) / 3.0f;
        int cx = std::clamp(static_cast<int>((centre.x - d.origin.x) / d.cellSize), x0, x1 - 1);
        int cz = std::clamp(static_cast<int>((centre.z - d.origin.z) / d.cellSize), z0, z1 - 1);
        const glm::vec4 colour = FaceColor(d, a, c1, c2, cx, cz);
        b.AddTriangle(a, c1, c2, colour);
        // How far the fine samples under this triangle lie from it.
        int lx = std::min({t[0].ix, t[1].ix, t[2].ix}), hx = std::max({t[0].ix, t[1].ix, t[2].ix});
        int lz = std::min({t[0].iz, t[1].iz, t[2].iz}), hz = std::max({t[0].iz, t[1].iz, t[2].iz});
        glm::vec2 A(t[0].ix, t[0].iz), B(t[1].ix, t[1].iz), C(t[2].ix, t[2].iz);
        float area = (B.x - A.x) * (C.y - A.y) - (C.x - A.x) * (B.y - A.y);
        if (std::abs(area) < 1e-6f) continue;
        for (int iz = lz; iz <= hz; ++iz)
            for (int ix = lx; ix <= hx; ++ix) {
                glm::vec2 q(ix, iz);
                float wb = ((q.x - A.x) * (C.y - A.y) - (C.x - A.x) * (q.y - A.y)) / area;
                float wc = ((B.x - A.x) * (q.y - A.y) - (q.x - A.x) * (B.y - A.y)) / area;
                if (wb < -1e-4f || wc < -1e-4f || wb + wc > 1.0f + 1e-4f) continue;
                float h = a.y + wb * (c1.y - a.y) + wc * (c2.y - a.y);
                error = std::max(error, std::abs(h - P({ix, iz}).y));
                // A fine cell under it of another colour (the grass's patchwork, a road's
                // edge) is a detail lost: it counts as half a cell.
                if (ix >= hx || iz >= hz) continue;
                glm::vec2 mid(ix + 0.5f, iz + 0.5f);
                float mb = ((mid.x - A.x) * (C.y - A.y) - (C.x - A.x) * (mid.y - A.y)) / area;
                float mc = ((B.x - A.x) * (mid.y - A.y) - (mid.x - A.x) * (B.y - A.y)) / area;
                if (mb < 0.0f || mc < 0.0f || mb + mc > 1.0f) continue;
                glm::vec3 f00 = P({ix, iz}), f10 = P({ix + 1, iz}), f01 = P({ix, iz + 1}),
                          f11 = P({ix + 1, iz + 1});
                for (const glm::vec4& fine :
                     {FaceColor(d, f00, f01, f10, ix, iz), FaceColor(d, f10, f01, f11, ix, iz)})
                    if (glm::any(glm::greaterThan(glm::abs(fine - colour), glm::vec4(0.01f))))
                        error = std::max(error, 0.5f * d.cellSize);
            }
    }
    return b.Build();
}

// Attaches to `fine` its coarse stand-ins, each about a quarter of the one before.
void AddCoarser(const TerrainDesc& d, int x0, int z0, int x1, int z1, Mesh& fine) {
    Mesh* at = &fine;
    float worst = 0.0f;
    for (int step = 2; step < std::max(x1 - x0, z1 - z0); step *= 2) {
        float error = 0.0f;
        MeshPtr coarse = CoarseCells(d, x0, z0, x1, z1, step, error);
        if (!coarse) break;
        if (coarse->triangleCount() * 10 > at->triangleCount() * 7) continue;  // not worth it
        worst = std::max(worst, error);
        at->coarser = coarse;
        at->coarserError = worst;
        at = coarse.get();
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
            int x1 = std::min(x0 + chunkCells, d.cellsX), z1 = std::min(z0 + chunkCells, d.cellsZ);
            AddCells(d, x0, z0, x1, z1, b);
            out.push_back(b.Build());
            AddCoarser(d, x0, z0, x1, z1, *out.back());
        }
    return out;
}

MeshPtr MakeTerrain(const TerrainDesc& d) {
    MeshBuilder b;
    AddCells(d, 0, 0, d.cellsX, d.cellsZ, b);
    MeshPtr whole = b.Build();
    AddCoarser(d, 0, 0, d.cellsX, d.cellsZ, *whole);
    return whole;
}

}  // namespace gh
