#include "engine/render/meshes/terrain.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/core/cell_noise.h"
#include "engine/render/mesh.h"

namespace gh {

namespace {

// A colour stray counts as a shift of the ground by a share of half a cell: its size over
// this one, about the step from grass to a dirt road or a bare patch. So a road's edge
// blurred or a patch lost weighs about as much as the ground moving, a faint drift of the
// grass's tone a fraction of it.
constexpr float kFullContrast = 0.15f;

// 0 at `from`, 1 at `to` (either way round), smooth in between.
float Ramp(float from, float to, float x) {
    if (std::abs(to - from) < 1e-6f) return 0.0f;
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// What the mesh keeps of one grid sample; neighbouring cells share it, so colour and light
// run on across cell edges.
struct SampleLook {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 colour;
};

glm::vec3 SamplePosition(const TerrainDesc& d, int ix, int iz) {
    return d.origin + glm::vec3(ix * d.cellSize, TerrainSample(d, ix, iz), iz * d.cellSize);
}

SampleLook LookAt(const TerrainDesc& d, int ix, int iz) {
    SampleLook s;
    s.position = SamplePosition(d, ix, iz);
    // The slope from the neighbours either side (one side at the grid's edge).
    const int lx = std::max(ix - 1, 0), hx = std::min(ix + 1, d.cellsX);
    const int lz = std::max(iz - 1, 0), hz = std::min(iz + 1, d.cellsZ);
    const float dx = (TerrainSample(d, hx, iz) - TerrainSample(d, lx, iz)) /
                     (std::max(hx - lx, 1) * d.cellSize);
    const float dz = (TerrainSample(d, ix, hz) - TerrainSample(d, ix, lz)) /
                     (std::max(hz - lz, 1) * d.cellSize);
    s.normal = glm::normalize(glm::vec3(-dx, 1.0f, -dz));
    const float road = d.road ? d.road(s.position.x, s.position.z) : 0.0f;
    s.colour = GroundColour(d, s.position, s.normal, road);
    return s;
}

// The looks of samples x0..x1, z0..z1, row by row.
struct ChunkLooks {
    int x0, z0, columns;
    std::vector<SampleLook> looks;
    ChunkLooks(const TerrainDesc& d, int x0_, int z0_, int x1, int z1)
        : x0(x0_), z0(z0_), columns(x1 - x0_ + 1) {
        looks.reserve(static_cast<size_t>(columns) * (z1 - z0 + 1));
        for (int iz = z0; iz <= z1; ++iz)
            for (int ix = x0; ix <= x1; ++ix) looks.push_back(LookAt(d, ix, iz));
    }
    uint32_t index(int ix, int iz) const {
        return static_cast<uint32_t>((iz - z0) * columns + (ix - x0));
    }
    const SampleLook& at(int ix, int iz) const { return looks[index(ix, iz)]; }
};

// A mesh over some of a chunk's samples: each sample used becomes one shared vertex.
class SampleMesh {
public:
    explicit SampleMesh(const ChunkLooks& looks) : looks_(looks) {}
    void Triangle(int ax, int az, int bx, int bz, int cx, int cz) {
        mesh_->indices.insert(mesh_->indices.end(),
                              {Vertex(ax, az), Vertex(bx, bz), Vertex(cx, cz)});
    }
    MeshPtr Take() { return std::move(mesh_); }

private:
    uint32_t Vertex(int ix, int iz) {
        const uint32_t key = looks_.index(ix, iz);
        auto [it, fresh] = ids_.try_emplace(key, static_cast<uint32_t>(mesh_->positions.size()));
        if (fresh) {
            const SampleLook& s = looks_.looks[key];
            mesh_->positions.push_back(s.position);
            mesh_->normals.push_back(s.normal);
            mesh_->colors.push_back(s.colour);
        }
        return it->second;
    }
    const ChunkLooks& looks_;
    MeshPtr mesh_ = std::make_shared<Mesh>();
    std::unordered_map<uint32_t, uint32_t> ids_;
};

MeshPtr FineCells(const ChunkLooks& looks, int x0, int z0, int x1, int z1) {
    SampleMesh m(looks);
    for (int iz = z0; iz < z1; ++iz)
        for (int ix = x0; ix < x1; ++ix) {
            // Split along (ix+1, iz)-(ix, iz+1); both triangles face +Y.
            m.Triangle(ix, iz, ix, iz + 1, ix + 1, iz);
            m.Triangle(ix + 1, iz, ix, iz + 1, ix + 1, iz + 1);
        }
    return m.Take();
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

using Triangle = std::array<GridPoint, 3>;

glm::vec3 SamplePosition(const TerrainDesc& d, GridPoint g) {
    return d.origin + glm::vec3(g.ix * d.cellSize, TerrainSample(d, g.ix, g.iz), g.iz * d.cellSize);
}

// Two triangles a cell of the coarse grid through the samples at `xs` x `zs`.
void AddCoarseGrid(const std::vector<int>& xs, const std::vector<int>& zs,
                   std::vector<Triangle>& tris) {
    for (size_t j = 0; j + 1 < zs.size(); ++j)
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            GridPoint p00{xs[i], zs[j]}, p10{xs[i + 1], zs[j]}, p01{xs[i], zs[j + 1]},
                p11{xs[i + 1], zs[j + 1]};
            tris.push_back({p00, p01, p10});
            tris.push_back({p10, p01, p11});
        }
}

// A point of a ring round a rectangle of samples, with its position 0..4 along the ring.
struct RingPoint {
    GridPoint g;
    float t;
};

// The samples `xs` x `zs` on the border of the rectangle (ax, az)-(bx, bz), from its low
// corner the same way round as every other ring, so a side of one matches the same side of
// another; a single point when the rectangle is one.
std::vector<RingPoint> Ring(int ax, int az, int bx, int bz, const std::vector<int>& xs,
                            const std::vector<int>& zs) {
    std::vector<RingPoint> out;
    if (ax == bx && az == bz) return std::vector<RingPoint>{{{ax, az}, 0.0f}};
    auto side = [&](const std::vector<int>& steps, bool alongX, bool back, int fixed, float base) {
        int lo = steps.front(), hi = steps.back();
        for (size_t k = 0; k + 1 < steps.size(); ++k) {
            int v = back ? steps[steps.size() - 1 - k] : steps[k];
            float t = base + static_cast<float>(back ? hi - v : v - lo) / (hi - lo);
            out.push_back({alongX ? GridPoint{v, fixed} : GridPoint{fixed, v}, t});
        }
    };
    side(xs, true, false, az, 0.0f);
    side(zs, false, false, bx, 1.0f);
    side(xs, true, true, bz, 2.0f);
    side(zs, false, true, ax, 3.0f);
    return out;
}

// The band of triangles between the outer ring and the inner one, stepping along whichever
// ring is behind.
void ZipRings(const std::vector<RingPoint>& outer, const std::vector<RingPoint>& inner,
              std::vector<Triangle>& tris) {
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
}

// How far the fine samples under the upward-facing triangle `t` stray from it, in metres:
// the largest distance of a sample from the triangle's plane (a slope moves the surface less
// than its height difference), or a colour stray from the blend across the triangle as a
// share of half a cell by its contrast (see kFullContrast). 0 for a sliver.
float TriangleError(const TerrainDesc& d, const ChunkLooks& looks, const Triangle& t) {
    const glm::vec3 a = SamplePosition(d, t[0]), c1 = SamplePosition(d, t[1]),
                    c2 = SamplePosition(d, t[2]);
    int lx = std::min({t[0].ix, t[1].ix, t[2].ix}), hx = std::max({t[0].ix, t[1].ix, t[2].ix});
    int lz = std::min({t[0].iz, t[1].iz, t[2].iz}), hz = std::max({t[0].iz, t[1].iz, t[2].iz});
    glm::vec2 A(t[0].ix, t[0].iz), B(t[1].ix, t[1].iz), C(t[2].ix, t[2].iz);
    float area = (B.x - A.x) * (C.y - A.y) - (C.x - A.x) * (B.y - A.y);
    if (std::abs(area) < 1e-6f) return 0.0f;
    // Vertical gaps times this are distances from the plane.
    const float upright = std::abs(glm::normalize(glm::cross(c1 - a, c2 - a)).y);
    const glm::vec4 ca = looks.at(t[0].ix, t[0].iz).colour, cb = looks.at(t[1].ix, t[1].iz).colour,
                    cc = looks.at(t[2].ix, t[2].iz).colour;
    float gap = 0.0f, stray = 0.0f;
    for (int iz = lz; iz <= hz; ++iz)
        for (int ix = lx; ix <= hx; ++ix) {
            glm::vec2 q(ix, iz);
            float wb = ((q.x - A.x) * (C.y - A.y) - (C.x - A.x) * (q.y - A.y)) / area;
            float wc = ((B.x - A.x) * (q.y - A.y) - (q.x - A.x) * (B.y - A.y)) / area;
            if (wb < -1e-4f || wc < -1e-4f || wb + wc > 1.0f + 1e-4f) continue;
            float h = a.y + wb * (c1.y - a.y) + wc * (c2.y - a.y);
            gap = std::max(gap, std::abs(h - SamplePosition(d, {ix, iz}).y));
            const glm::vec3 off =
                glm::abs(glm::vec3(looks.at(ix, iz).colour - (ca + wb * (cb - ca) + wc * (cc - ca))));
            stray = std::max({stray, off.r, off.g, off.b});
        }
    return std::max(gap * upright, 0.5f * d.cellSize * std::min(stray / kFullContrast, 1.0f));
}

// The chunk's coarse stand-in: its border keeps every fine sample, so it meets any
// neighbour at any level without cracks; inside, samples every `step` cells; a band of
// triangles zips the two together. Empty when the chunk is too small for this step.
// `error` gets how far it strays from the fine surface at worst (see TriangleError).
MeshPtr CoarseCells(const TerrainDesc& d, const ChunkLooks& looks, int x0, int z0, int x1, int z1,
                    int step, float& error) {
    std::vector<int> bx = Breaks(x1 - x0, step), bz = Breaks(z1 - z0, step);
    if (bx.empty() || bz.empty() || (bx.size() == 1) != (bz.size() == 1)) return nullptr;
    for (int& v : bx) v += x0;
    for (int& v : bz) v += z0;
    std::vector<Triangle> tris;
    AddCoarseGrid(bx, bz, tris);
    std::vector<int> fx, fz;
    for (int i = x0; i <= x1; ++i) fx.push_back(i);
    for (int i = z0; i <= z1; ++i) fz.push_back(i);
    ZipRings(Ring(x0, z0, x1, z1, fx, fz),
             Ring(bx.front(), bz.front(), bx.back(), bz.back(), bx, bz), tris);
    SampleMesh m(looks);
    error = 0.0f;
    for (Triangle& t : tris) {
        // Every triangle faces up.
        const glm::vec3 a = SamplePosition(d, t[0]);
        if (glm::cross(SamplePosition(d, t[1]) - a, SamplePosition(d, t[2]) - a).y < 0.0f)
            std::swap(t[1], t[2]);
        m.Triangle(t[0].ix, t[0].iz, t[1].ix, t[1].iz, t[2].ix, t[2].iz);
        error = std::max(error, TriangleError(d, looks, t));
    }
    return m.Take();
}

// Attaches to `fine` its coarse stand-ins, each about a quarter of the one before.
void AddCoarser(const TerrainDesc& d, const ChunkLooks& looks, int x0, int z0, int x1, int z1,
                Mesh& fine) {
    Mesh* at = &fine;
    float worst = 0.0f;
    for (int step = 2; step < std::max(x1 - x0, z1 - z0); step *= 2) {
        float error = 0.0f;
        MeshPtr coarse = CoarseCells(d, looks, x0, z0, x1, z1, step, error);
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
            int x1 = std::min(x0 + chunkCells, d.cellsX), z1 = std::min(z0 + chunkCells, d.cellsZ);
            const ChunkLooks looks(d, x0, z0, x1, z1);
            out.push_back(FineCells(looks, x0, z0, x1, z1));
            AddCoarser(d, looks, x0, z0, x1, z1, *out.back());
        }
    return out;
}

MeshPtr MakeTerrain(const TerrainDesc& d) {
    const ChunkLooks looks(d, 0, 0, d.cellsX, d.cellsZ);
    MeshPtr whole = FineCells(looks, 0, 0, d.cellsX, d.cellsZ);
    AddCoarser(d, looks, 0, 0, d.cellsX, d.cellsZ, *whole);
    return whole;
}

glm::vec4 GroundColour(const TerrainDesc& d, const glm::vec3& p, const glm::vec3& n, float road) {
    const float s = 1.0f / std::max(d.patchSize, 1.0f);
    const float broad = SmoothCellNoise(p.x * s, p.z * s, d.seed);
    // The finest lattice is still several cells across, or each vertex would take a
    // colour of its own and the grid would show again.
    const float patch = SmoothCellNoise(p.x * s * 1.7f, p.z * s * 1.7f, d.seed + 1);
    const float fine = SmoothCellNoise(p.x * s * 3.1f, p.z * s * 3.1f, d.seed + 2);
    glm::vec4 c = glm::mix(d.grass, d.grassDark, Ramp(0.3f, 0.8f, patch));
    // Dry grass in broad swathes and on high ground; bare earth where the patches and the
    // fine noise agree.
    float dry = Ramp(0.55f, 0.9f, broad) * 0.7f;
    if (d.dryAbove < 1e8f) dry = std::max(dry, Ramp(d.dryAbove, d.dryAbove + 6.0f, p.y));
    c = glm::mix(c, d.dryGrass, dry);
    c = glm::mix(c, d.dirt, 0.75f * Ramp(0.62f, 0.92f, 0.5f * (patch + fine)));
    if (d.sandBelow > -1e8f) c = glm::mix(c, d.sand, Ramp(d.sandBelow + 0.6f, d.sandBelow - 0.3f, p.y));
    const glm::vec4 rock = glm::mix(d.rock, color::Shade(d.rock, -0.12f), fine);
    c = glm::mix(c, rock, Ramp(d.rockSlope + 0.06f, d.rockSlope - 0.06f, n.y));
    const glm::vec4 roadLook =
        glm::mix(d.roadColor, color::Shade(d.roadColor, -0.06f), fine * 0.6f);
    c = glm::mix(c, roadLook, Ramp(0.2f, 0.75f, std::clamp(road, 0.0f, 1.0f)));
    // A little light and shade in the fine noise keeps a wide field from reading flat.
    const float grain = 0.95f + 0.1f * fine;
    return {c.r * grain, c.g * grain, c.b * grain, 1.0f};
}

}  // namespace gh
