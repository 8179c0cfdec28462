/*
 * Makes the sandbox's ground meshes from height samples, spending triangles only where the surface
 * or a hole needs them. GroundWithHoles walks the terrain chunk by chunk: a block of 2 x 2 cells
 * becomes one quad when it is level and clear, and otherwise goes cell by cell, with Subtract
 * cutting the holes out of level cells. StripMesh is separate and turns a grid of heights into a
 * striped surface, leaving out columns that add no shape.
 */
#include "scenes/sandbox_ground.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/meshes/mesh_builder.h"

namespace gh {
namespace {

// The parts of the rectangle [x0, x1] x [z0, z1] outside every hole, as rectangles: cut
// into strips at the holes' x edges, and each strip into the z runs no hole covers.
template <class Emit>
void Subtract(float x0, float x1, float z0, float z1, const std::vector<glm::vec4>& holes,
              Emit&& emit) {
    // A hole is x0, x1, z0, z1. For a 10 x 10 square and the hole (2, 5, 3, 6) the cuts are 0, 2,
    // 5, 10: the outer strips come out whole and the middle one as z 0 to 3 and 6 to 10, four
    // rectangles in all.
    std::vector<float> xs{x0, x1};
    for (const glm::vec4& h : holes)
        for (float x : {h.x, h.y})
            if (x > x0 && x < x1) xs.push_back(x);
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        // No hole edge lies inside a strip, so testing its middle answers for its whole width.
        const float a = xs[i], b = xs[i + 1], mid = 0.5f * (a + b);
        // Holes that share an edge put the same x in the list twice; this drops the empty strip
        // between.
        if (b - a < 1e-4f) continue;
        std::vector<glm::vec2> covered;
        for (const glm::vec4& h : holes)
            if (mid > h.x && mid < h.y && h.w > z0 && h.z < z1)
                covered.push_back({std::max(h.z, z0), std::min(h.w, z1)});
        std::sort(covered.begin(), covered.end(),
                  [](const glm::vec2& p, const glm::vec2& q) { return p.x < q.x; });
        float z = z0;
        for (const glm::vec2& c : covered) {
            if (c.x > z) emit(a, b, z, c.x);
            // The maximum handles holes that overlap or nest: after 1 to 6, a hole from 2 to 4
            // must not pull z back to 4.
            z = std::max(z, c.y);
        }
        if (z < z1) emit(a, b, z, z1);
    }
}

}  // namespace

// `chunkCells` must be positive and even. Blocks are two cells wide and are clipped to the
// terrain, not to the chunk, so with 5 the block at cell 4 would also cover cell 5, which the next
// chunk draws again.
std::vector<MeshPtr> GroundWithHoles(const TerrainDesc& d, const std::vector<glm::vec4>& holes,
                                     int chunkCells) {
    std::vector<MeshPtr> chunks;
    auto P = [&](int ix, int iz) {
        return d.origin + glm::vec3(ix * d.cellSize, TerrainSample(d, ix, iz), iz * d.cellSize);
    };
    // Each corner takes the ground's colour where it stands, so the cells blend into one
    // another instead of reading as tiles.
    auto colourAt = [&](const glm::vec3& p, const glm::vec3& n) { return GroundColour(d, p, n); };
    auto cell = [&](MeshBuilder& b, int ix, int iz) {
        const glm::vec3 p00 = P(ix, iz), p10 = P(ix + 1, iz), p01 = P(ix, iz + 1),
                        p11 = P(ix + 1, iz + 1);
        // Holes are cut only from level cells; a sloping cell is drawn whole, so holes belong on
        // flat ground.
        if (!(p00.y == p10.y && p00.y == p01.y && p00.y == p11.y)) {
            // Split along (ix+1, iz)-(ix, iz+1), as the terrain builder does.
            for (const auto& [a, c, e] : {std::tuple{p00, p01, p10}, {p10, p01, p11}}) {
                // Both corner orders run so that this normal points up.
                const glm::vec3 n = glm::normalize(glm::cross(c - a, e - a));
                b.AddTriangle(a, c, e, colourAt(a, n), colourAt(c, n), colourAt(e, n));
            }
            return;
        }
        const float y = p00.y;
        const glm::vec3 up(0.0f, 1.0f, 0.0f);
        Subtract(p00.x, p10.x, p00.z, p01.z, holes, [&](float x0, float x1, float z0, float z1) {
            const glm::vec3 q[4] = {{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}};
            b.AddQuad(q[0], q[1], q[2], q[3], colourAt(q[0], up), colourAt(q[1], up),
                      colourAt(q[2], up), colourAt(q[3], up));
        });
    };
    // Open, level ground goes in blocks of 2 x 2 cells: a quarter of the triangles where
    // nothing needs the finer grid.
    auto block = [&](MeshBuilder& b, int ix, int iz) {
        const int jx = std::min(ix + 2, d.cellsX), jz = std::min(iz + 2, d.cellsZ);
        const glm::vec3 lo = P(ix, iz), hi = P(jx, jz);
        // All nine samples must be equal, including those in the middle of the edges, so a
        // neighbour drawn in single cells meets the block without a crack. At the far edge of an
        // odd-sized terrain the block is cut short and goes by cells.
        bool open = jx - ix == 2 && jz - iz == 2;
        for (int z = iz; z <= jz && open; ++z)
            for (int x = ix; x <= jx && open; ++x) open = P(x, z).y == lo.y;
        // A hole that merely touches the block's edge does not count as overlapping.
        for (const glm::vec4& h : holes)
            open = open && !(h.x < hi.x && h.y > lo.x && h.z < hi.z && h.w > lo.z);
        if (open) {
            const float y = lo.y;
            const glm::vec3 up(0.0f, 1.0f, 0.0f);
            const glm::vec3 q[4] = {{lo.x, y, lo.z}, {lo.x, y, hi.z}, {hi.x, y, hi.z},
                                    {hi.x, y, lo.z}};
            b.AddQuad(q[0], q[1], q[2], q[3], colourAt(q[0], up), colourAt(q[1], up),
                      colourAt(q[2], up), colourAt(q[3], up));
            return;
        }
        for (int z = iz; z < jz; ++z)
            for (int x = ix; x < jx; ++x) cell(b, x, z);
    };
    for (int cz = 0; cz < d.cellsZ; cz += chunkCells)
        for (int cx = 0; cx < d.cellsX; cx += chunkCells) {
            MeshBuilder b;
            for (int iz = cz; iz < std::min(cz + chunkCells, d.cellsZ); iz += 2)
                for (int ix = cx; ix < std::min(cx + chunkCells, d.cellsX); ix += 2)
                    block(b, ix, iz);
            // A chunk that lies wholly in holes is left out, so a mesh's index does not tell its
            // place in the grid.
            if (!b.empty()) chunks.push_back(b.Build());
        }
    return chunks;
}

MeshPtr StripMesh(const std::vector<float>& heights, int columns, glm::vec2 spacing,
                  const glm::vec3& origin, const glm::vec4& light, const glm::vec4& dark) {
    // Heights are stored row by row; a last row that is incomplete is ignored, and zero columns
    // give zero rows.
    const int rows = columns > 0 ? static_cast<int>(heights.size()) / columns : 0;
    auto h = [&](int c, int r) { return heights[static_cast<size_t>(r) * columns + c]; };
    // A column is kept where the surface bends across x: it differs from a neighbour's.
    std::vector<int> kept;
    for (int c = 0; c < columns; ++c) {
        // The end columns are kept outright, which also keeps the test below from reading beyond
        // the row.
        bool bend = c == 0 || c == columns - 1;
        for (int r = 0; r < rows && !bend; ++r)
            bend = h(c, r) != h(c - 1, r) || h(c, r) != h(c + 1, r);
        // One differing row keeps the column for the full length. With heights 0, 0, 0, 1, 1
        // across, column 1 is dropped and 0, 2, 3, 4 stay; an even slope keeps them all.
        if (bend) kept.push_back(c);
    }
    MeshBuilder b;
    auto P = [&](int c, int r) {
        return origin + glm::vec3(c * spacing.x, h(c, r), r * spacing.y);
    };
    // Rows are never thinned out, because the stripes change colour at each one.
    for (int r = 0; r + 1 < rows; ++r)
        for (size_t k = 0; k + 1 < kept.size(); ++k) {
            const int c0 = kept[k], c1 = kept[k + 1];
            const glm::vec4& color = r % 2 ? dark : light;
            b.AddTriangle(P(c0, r), P(c0, r + 1), P(c1, r), color);
            b.AddTriangle(P(c1, r), P(c0, r + 1), P(c1, r + 1), color);
        }
    return b.Build();
}

}  // namespace gh
