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
// Strays fainter than this (about four levels in 255) are lost in the grass's own grain.
constexpr float kUnseenContrast = 0.016f;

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

struct GridPoint {
    int ix, iz;  ///< sample indices in the terrain
};

using Triangle = std::array<GridPoint, 3>;

glm::vec3 SamplePosition(const TerrainDesc& d, GridPoint g) {
    return d.origin + glm::vec3(g.ix * d.cellSize, TerrainSample(d, g.ix, g.iz), g.iz * d.cellSize);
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
    const float weight =
        std::clamp((stray - kUnseenContrast) / (kFullContrast - kUnseenContrast), 0.0f, 1.0f);
    return std::max(gap * upright, 0.5f * d.cellSize * weight);
}

// A square of `size` cells (a power of two) whose low corner is sample (ix, iz).
struct Square {
    int ix, iz, size;
};

// A chunk's stand-ins cut from squares of cells: each square is drawn whole where it strays
// little enough from the fine surface, else split in four, so plain ground takes a few big
// triangles while a road's edge or a crest keeps its samples. Every sample of the chunk's
// border stays, so it meets any neighbour at any level without cracks; a square whose
// sides carry more samples (the border, or smaller squares beside it) becomes a fan from
// its centre through all of them, so neighbours within the chunk meet without cracks too.
class SquareCuts {
public:
    SquareCuts(const TerrainDesc& d, const ChunkLooks& looks, int x0, int z0, int x1, int z1)
        : d_(d),
          looks_(looks),
          x0_(x0),
          z0_(z0),
          x1_(x1),
          z1_(z1),
          used_(static_cast<size_t>(looks.columns) * (z1 - z0 + 1)) {
        root_ = 1;
        while (root_ * 2 <= std::max(x1 - x0, z1 - z0)) root_ *= 2;
    }

    // The stand-in whose squares each stray at most about `allowed`, or nothing where it
    // would have more than `most` triangles; `error` gets how far it strays at worst.
    // `coarsest` says whether no square was split for straying.
    MeshPtr Build(float allowed, size_t most, float& error, bool& coarsest) {
        std::vector<Square> leaves;
        coarsest = true;
        for (int iz = z0_; iz < z1_; iz += root_)
            for (int ix = x0_; ix < x1_; ix += root_)
                Cut({ix, iz, root_}, allowed, leaves, coarsest);
        std::fill(used_.begin(), used_.end(), false);
        for (int ix = x0_; ix <= x1_; ++ix)
            used_[looks_.index(ix, z0_)] = used_[looks_.index(ix, z1_)] = true;
        for (int iz = z0_; iz <= z1_; ++iz)
            used_[looks_.index(x0_, iz)] = used_[looks_.index(x1_, iz)] = true;
        for (const Square& q : leaves)
            for (const GridPoint& c : Corners(q)) used_[looks_.index(c.ix, c.iz)] = true;
        std::vector<Triangle> tris;
        for (const Square& q : leaves) Triangulate(q, tris);
        if (tris.size() > most) return nullptr;
        SampleMesh m(looks_);
        error = 0.0f;
        for (Triangle& t : tris) {
            Up(t);
            m.Triangle(t[0].ix, t[0].iz, t[1].ix, t[1].iz, t[2].ix, t[2].iz);
            error = std::max(error, TriangleError(d_, looks_, t));
        }
        return m.Take();
    }

private:
    static std::array<GridPoint, 4> Corners(const Square& q) {
        return {GridPoint{q.ix, q.iz}, GridPoint{q.ix + q.size, q.iz},
                GridPoint{q.ix + q.size, q.iz + q.size}, GridPoint{q.ix, q.iz + q.size}};
    }
    // Split along (ix+size, iz)-(ix, iz+size), the way the fine cells are.
    static void Halves(const Square& q, std::vector<Triangle>& tris) {
        const auto c = Corners(q);
        tris.push_back({c[0], c[3], c[1]});
        tris.push_back({c[1], c[3], c[2]});
    }
    // The fan from the centre through `ring`, in order round the square.
    static void Fan(const Square& q, const std::vector<GridPoint>& ring,
                    std::vector<Triangle>& tris) {
        const GridPoint mid{q.ix + q.size / 2, q.iz + q.size / 2};
        for (size_t k = 0; k < ring.size(); ++k)
            tris.push_back({mid, ring[k], ring[(k + 1) % ring.size()]});
    }
    void Up(Triangle& t) const {
        const glm::vec3 a = SamplePosition(d_, t[0]);
        if (glm::cross(SamplePosition(d_, t[1]) - a, SamplePosition(d_, t[2]) - a).y < 0.0f)
            std::swap(t[1], t[2]);
    }
    bool Fits(const Square& q) const { return q.ix + q.size <= x1_ && q.iz + q.size <= z1_; }

    // How far the square drawn whole strays, as two halves or as a fan through its corners
    // (whichever it ends up as), remembered for the next cut.
    float Stray(const Square& q) {
        if (q.size == 1) return 0.0f;  // as the fine cells are
        const uint64_t key = (static_cast<uint64_t>(q.iz) << 40) |
                             (static_cast<uint64_t>(q.ix) << 16) | static_cast<uint64_t>(q.size);
        auto [it, fresh] = strays_.try_emplace(key, 0.0f);
        if (!fresh) return it->second;
        std::vector<Triangle> tris;
        Halves(q, tris);
        const auto c = Corners(q);
        Fan(q, {c.begin(), c.end()}, tris);
        for (Triangle& t : tris) {
            Up(t);
            it->second = std::max(it->second, TriangleError(d_, looks_, t));
        }
        return it->second;
    }

    void Cut(const Square& q, float allowed, std::vector<Square>& leaves, bool& coarsest) {
        if (q.ix >= x1_ || q.iz >= z1_) return;  // past the chunk's edge
        const bool fits = Fits(q);
        if (fits && Stray(q) <= allowed) {
            leaves.push_back(q);
            return;
        }
        if (fits) coarsest = false;
        const int h = q.size / 2;
        for (int k = 0; k < 4; ++k)
            Cut({q.ix + (k & 1) * h, q.iz + (k >> 1) * h, h}, allowed, leaves, coarsest);
    }

    // Two halves where the square's sides carry only its corners, else a fan through every
    // sample in use along them, from its low corner round.
    void Triangulate(const Square& q, std::vector<Triangle>& tris) const {
        std::vector<GridPoint> ring;
        const int s = q.size;
        for (int k = 0; k < s; ++k) ring.push_back({q.ix + k, q.iz});
        for (int k = 0; k < s; ++k) ring.push_back({q.ix + s, q.iz + k});
        for (int k = 0; k < s; ++k) ring.push_back({q.ix + s - k, q.iz + s});
        for (int k = 0; k < s; ++k) ring.push_back({q.ix, q.iz + s - k});
        std::erase_if(ring, [&](const GridPoint& g) { return !used_[looks_.index(g.ix, g.iz)]; });
        if (ring.size() == 4)
            Halves(q, tris);
        else
            Fan(q, ring, tris);
    }

    const TerrainDesc& d_;
    const ChunkLooks& looks_;
    int x0_, z0_, x1_, z1_;
    int root_;
    std::vector<bool> used_;  ///< per chunk sample: a corner of a square or on the border
    std::unordered_map<uint64_t, float> strays_;
};

// Attaches to `fine` its coarse stand-ins, each allowed twice the stray of the one before
// and kept where it saves enough triangles.
void AddCoarser(const TerrainDesc& d, const ChunkLooks& looks, int x0, int z0, int x1, int z1,
                Mesh& fine) {
    SquareCuts cuts(d, looks, x0, z0, x1, z1);
    Mesh* at = &fine;
    float worst = 0.0f;
    bool coarsest = false;
    float allowed = d.cellSize / 64.0f;
    for (int k = 0; k < 32 && !coarsest; ++k, allowed *= 2.0f) {
        float error = 0.0f;
        // Each kept one saves at least three triangles in ten.
        MeshPtr coarse = cuts.Build(allowed, at->triangleCount() * 7 / 10, error, coarsest);
        if (!coarse) continue;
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
