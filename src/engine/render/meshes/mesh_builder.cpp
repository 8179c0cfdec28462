#include "engine/render/meshes/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <iterator>

#include "engine/render/meshes/lod_chain.h"

namespace gh {

// Expects p and n already transformed. The four arrays grow together, so the size of any one of
// them gives the next vertex index.
void MeshBuilder::Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec4& c,
                         const glm::vec2& uv) {
    mesh_->positions.push_back(p);
    mesh_->normals.push_back(n);
    mesh_->colors.push_back(c);
    mesh_->uvs.push_back(uv);
}

void MeshBuilder::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                              const glm::vec4& color) {
    PartScope scope(*this, Part::Kind::Copy);
    glm::vec3 wa = glm::vec3(xf_ * glm::vec4(a, 1.0f));
    glm::vec3 wb = glm::vec3(xf_ * glm::vec4(b, 1.0f));
    glm::vec3 wc = glm::vec3(xf_ * glm::vec4(c, 1.0f));
    glm::vec3 n = glm::cross(wb - wa, wc - wa);
    // The length is twice the triangle's area, so it serves both the degenerate test and the
    // scaling of n to unit length.
    float len = glm::length(n);
    if (len < 1e-12f) return;  // degenerate: nothing to see, and no normal to give it
    n /= len;
    auto base = static_cast<uint32_t>(mesh_->positions.size());
    // Planar UVs from the dominant axis, so textured boxes show something sensible.
    auto planar = [&](const glm::vec3& p) {
        glm::vec3 an = glm::abs(n);
        if (an.y >= an.x && an.y >= an.z) return glm::vec2(p.x, p.z);
        if (an.x >= an.z) return glm::vec2(p.z, p.y);
        return glm::vec2(p.x, p.y);
    };
    // The UVs come from the corners before the transform, so moving or stretching a part does not
    // slide its texture; only the choice of axis follows the transformed normal.
    Vertex(wa, n, color, planar(a));
    Vertex(wb, n, color, planar(b));
    Vertex(wc, n, color, planar(c));
    mesh_->indices.insert(mesh_->indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                              const glm::vec4& colorA, const glm::vec4& colorB,
                              const glm::vec4& colorC) {
    PartScope scope(*this, Part::Kind::Copy);
    // The one-colour overload adds three vertices or none, so the growth of this array tells
    // whether there are corners to recolour. The first already has colorA.
    const size_t first = mesh_->colors.size();
    AddTriangle(a, b, c, colorA);
    if (mesh_->colors.size() != first + 3) return;  // degenerate, skipped
    mesh_->colors[first + 1] = colorB;
    mesh_->colors[first + 2] = colorC;
}

void MeshBuilder::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                          const glm::vec3& d, const glm::vec4& colorA, const glm::vec4& colorB,
                          const glm::vec4& colorC, const glm::vec4& colorD) {
    PartScope scope(*this, Part::Kind::Copy);
    // The halves share the diagonal from a to c but no vertices, so each keeps its own flat normal
    // and a whole quad costs six vertices.
    AddTriangle(a, b, c, colorA, colorB, colorC);
    AddTriangle(a, c, d, colorA, colorC, colorD);
}

void MeshBuilder::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                          const glm::vec3& d, const glm::vec4& color) {
    PartScope scope(*this, Part::Kind::Copy);
    AddTriangle(a, b, c, color);
    AddTriangle(a, c, d, color);
}

void MeshBuilder::AddSheet(const std::vector<glm::vec3>& points,
                           const std::vector<glm::vec4>& colors, int columns) {
    if (columns < 2 || points.size() != colors.size()) return;
    // Whole rows only: 11 points in 4 columns make 2 rows, and the 3 left over become vertices
    // that no triangle uses.
    const int rows = static_cast<int>(points.size()) / columns;
    if (rows < 2) return;
    PartScope scope(*this, Part::Kind::Copy);
    std::vector<glm::vec3> world(points.size());
    for (size_t i = 0; i < points.size(); ++i) world[i] = glm::vec3(xf_ * glm::vec4(points[i], 1.0f));
    auto at = [&](int r, int c) { return static_cast<uint32_t>(r * columns + c); };
    // Which way the grid winds, from all its cells at once (a single cell may be a sliver).
    float up = 0.0f;
    // Sums the Y part of column step cross row step. With columns along +X and rows along +Z a
    // unit cell gives -1, so the order used below already faces up; a positive sum means each
    // triangle must swap two corners.
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c)
            up += glm::cross(world[at(r, c + 1)] - world[at(r, c)],
                             world[at(r + 1, c)] - world[at(r, c)]).y;
    const bool turn = up > 0.0f;
    std::vector<glm::vec3> normals(points.size(), glm::vec3(0.0f));
    std::vector<uint32_t> tris;
    auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        if (turn) std::swap(b, c);
        const glm::vec3 n = glm::cross(world[b] - world[a], world[c] - world[a]);
        // This is a squared length, so the limit matches the 1e-12 used in AddTriangle.
        if (glm::dot(n, n) < 1e-24f) return;  // degenerate: nothing to draw
        for (uint32_t v : {a, b, c}) normals[v] += n;  // weighted by area
        tris.insert(tris.end(), {a, b, c});
    };
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            triangle(at(r, c), at(r + 1, c), at(r, c + 1));
            triangle(at(r, c + 1), at(r + 1, c), at(r + 1, c + 1));
        }
    const auto base = static_cast<uint32_t>(mesh_->positions.size());
    for (size_t i = 0; i < world.size(); ++i) {
        const float len = glm::length(normals[i]);
        // A point touched only by degenerate triangles has a zero sum, so it gets a straight-up
        // normal instead of a division by zero.
        Vertex(world[i], len > 0.0f ? normals[i] / len : glm::vec3(0.0f, 1.0f, 0.0f), colors[i],
               glm::vec2(points[i].x, points[i].z));
    }
    // The triangles were numbered within the sheet; base moves them past the vertices already in
    // the mesh.
    for (uint32_t v : tris) mesh_->indices.push_back(base + v);
}

void MeshBuilder::AddSheet(const std::vector<glm::vec3>& points,
                           const std::vector<glm::vec4>& colors, int columns,
                           const std::vector<int>& farColumns, float lost) {
    // The entries of farColumns index straight into a row, so each must lie between 0 and columns
    // - 1.
    if (columns < 2 || points.size() != colors.size() || farColumns.size() < 2) return;
    const size_t rows = points.size() / static_cast<size_t>(columns);
    std::vector<glm::vec3> farPoints;
    std::vector<glm::vec4> farColors;
    float error = lost;
    for (size_t r = 0; r < rows; ++r) {
        const size_t row = r * columns;
        for (size_t k = 0; k < farColumns.size(); ++k) {
            farPoints.push_back(points[row + farColumns[k]]);
            farColors.push_back(colors[row + farColumns[k]]);
            if (k == 0) continue;
            // The dropped points against the row's edge between the two kept either side.
            const glm::vec3 a = points[row + farColumns[k - 1]], ab = points[row + farColumns[k]] - a;
            const float span = glm::dot(ab, ab);
            for (int c = farColumns[k - 1] + 1; c < farColumns[k]; ++c) {
                const glm::vec3 p = points[row + c];
                // Finds the nearest point on the kept edge. With kept points (0,0,0) and (4,0,0)
                // and a dropped one at (1,0.3,0), t is 0.25 and the distance 0.3, which replaces a
                // lost of 0.2. If the kept points coincide, t is 0 and the distance is to a.
                const float t = span > 0.0f ? std::clamp(glm::dot(p - a, ab) / span, 0.0f, 1.0f) : 0.0f;
                error = std::max(error, glm::distance(p, a + t * ab));
            }
        }
    }
    // This builder keeps the identity transform, so the coarse sheet and its error stay in local
    // units and the part's xf says where it goes.
    MeshBuilder coarse;
    coarse.AddSheet(farPoints, farColors, static_cast<int>(farColumns.size()));
    PartScope scope(*this, Part::Kind::Mesh);
    if (Part* p = scope.part()) {
        p->xf = xf_;
        p->coarser = coarse.Build(false);
        p->coarserError = error;
    }
    // The nested call opens a scope of its own, but at greater depth, so its vertices and indices
    // fall inside the Mesh part opened above.
    AddSheet(points, colors, columns);
}

void MeshBuilder::AddQuadUv(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                            const glm::vec3& d, const glm::vec4& color, const glm::vec2& uvA,
                            const glm::vec2& uvC) {
    PartScope scope(*this, Part::Kind::Copy);
    size_t first = mesh_->uvs.size();
    AddQuad(a, b, c, d, color);
    if (mesh_->uvs.size() != first + 6) return;  // a degenerate half was skipped
    glm::vec2 uvB(uvC.x, uvA.y), uvD(uvA.x, uvC.y);
    // Follows the order in which AddQuad emits corners, a b c then a c d. When a half was skipped
    // that order no longer holds, and the planar UVs are left in place.
    const glm::vec2 uv[6] = {uvA, uvB, uvC, uvA, uvC, uvD};
    for (int i = 0; i < 6; ++i) mesh_->uvs[first + i] = uv[i];
}

void MeshBuilder::AddBox(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color,
                         unsigned faces) {
    PartScope scope(*this, Part::Kind::Copy);
    glm::vec3 h = size * 0.5f;
    glm::vec3 p[8];
    // The bits of i choose the sides: 1 for +X, 2 for +Y, 4 for +Z. Corner 5 is therefore +X, -Y,
    // +Z. The faces below list their corners counter-clockwise as seen from outside.
    for (int i = 0; i < 8; ++i)
        p[i] = center + glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    if (faces & kPosZ) AddQuad(p[4], p[5], p[7], p[6], color);
    if (faces & kNegZ) AddQuad(p[1], p[0], p[2], p[3], color);
    if (faces & kPosX) AddQuad(p[5], p[1], p[3], p[7], color);
    if (faces & kNegX) AddQuad(p[0], p[4], p[6], p[2], color);
    if (faces & kPosY) AddQuad(p[2], p[6], p[7], p[3], color);
    if (faces & kNegY) AddQuad(p[0], p[1], p[5], p[4], color);
}

void MeshBuilder::AddCylinder(const glm::vec3& center, float radius, float height, int segments,
                              const glm::vec4& color, const glm::vec4& capColor, bool caps) {
    PartScope scope(*this, Part::Kind::Cylinder);
    // Taken before segments is raised to 3, so the part holds the count the caller asked for.
    Remember(scope.part(), center, radius, height, 0, segments, caps, color, capColor);
    segments = std::max(3, segments);
    float y0 = center.y - height * 0.5f, y1 = center.y + height * 0.5f;
    for (int i = 0; i < segments; ++i) {
        float a0 = glm::two_pi<float>() * i / segments;
        float a1 = glm::two_pi<float>() * (i + 1) / segments;
        // Angle 0 points along +Z and grows towards +X, so four segments put corners at +Z, +X, -Z
        // and -X.
        glm::vec3 d0(std::sin(a0) * radius, 0, std::cos(a0) * radius);
        glm::vec3 d1(std::sin(a1) * radius, 0, std::cos(a1) * radius);
        glm::vec3 c0 = center + d0, c1 = center + d1;
        AddQuad({c0.x, y0, c0.z}, {c1.x, y0, c1.z}, {c1.x, y1, c1.z}, {c0.x, y1, c0.z}, color);
        if (!caps) continue;
        // The two caps run round in opposite orders so that one faces up and the other down. Eight
        // segments make 16 side triangles, and 32 in all with caps.
        AddTriangle({center.x, y1, center.z}, {c0.x, y1, c0.z}, {c1.x, y1, c1.z}, capColor);
        AddTriangle({center.x, y0, center.z}, {c1.x, y0, c1.z}, {c0.x, y0, c0.z}, capColor);
    }
}

void MeshBuilder::AddCone(const glm::vec3& base, float radius, float height, int segments,
                          const glm::vec4& color) {
    PartScope scope(*this, Part::Kind::Cone);
    Remember(scope.part(), base, radius, height, 0, segments, true, color, color);
    segments = std::max(3, segments);
    glm::vec3 tip = base + glm::vec3(0, height, 0);
    for (int i = 0; i < segments; ++i) {
        float a0 = glm::two_pi<float>() * i / segments;
        float a1 = glm::two_pi<float>() * (i + 1) / segments;
        glm::vec3 c0 = base + glm::vec3(std::sin(a0), 0, std::cos(a0)) * radius;
        glm::vec3 c1 = base + glm::vec3(std::sin(a1), 0, std::cos(a1)) * radius;
        AddTriangle(c0, c1, tip, color);
        // The base fan takes c1 before c0, the reverse of the side, so it faces down.
        AddTriangle(base, c1, c0, color);
    }
}

void MeshBuilder::AddSphere(const glm::vec3& center, float radius, int rings, int segments,
                            const glm::vec4& color) {
    PartScope scope(*this, Part::Kind::Sphere);
    Remember(scope.part(), center, radius, 0.0f, rings, segments, true, color, color);
    rings = std::max(2, rings);
    segments = std::max(3, segments);
    auto at = [&](int r, int s) {
        // Ring 0 is the +Y pole and the last ring the -Y pole; phi starts at +Z and grows towards
        // +X.
        float theta = glm::pi<float>() * r / rings;
        float phi = glm::two_pi<float>() * s / segments;
        return center + radius * glm::vec3(std::sin(theta) * std::sin(phi), std::cos(theta),
                                           std::sin(theta) * std::cos(phi));
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            glm::vec3 a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1), d = at(r, s + 1);
            // At the top pole a and d are the same point, and at the bottom b and c are, so those
            // rings need one triangle per segment. Four rings of six segments give 6 + 12 + 12 + 6
            // = 36 triangles.
            if (r == 0)
                AddTriangle(a, b, c, color);
            else if (r == rings - 1)
                AddTriangle(a, b, d, color);
            else
                AddQuad(a, b, c, d, color);
        }
}

void MeshBuilder::Append(const Mesh& mesh, const glm::vec4& tint) {
    PartScope scope(*this, mesh.coarser ? Part::Kind::Mesh : Part::Kind::Copy);
    if (Part* p = scope.part(); p && mesh.coarser) {
        p->xf = xf_;
        p->color = tint;
        p->coarser = mesh.coarser;
        p->coarserError = mesh.coarserError;
    }
    auto base = static_cast<uint32_t>(mesh_->positions.size());
    // The inverse transpose keeps normals at right angles to the surface under uneven scale:
    // scaling X by 2 turns (1,1,0) into (0.5,1,0) before it is normalised. It needs a transform
    // that can be inverted, so no axis may be scaled to zero.
    glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(xf_)));
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        // Arrays that are absent or short are filled with an up normal, white and a zero UV,
        // because this mesh stores all four values for every vertex.
        glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        glm::vec4 c = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f);
        glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
        Vertex(glm::vec3(xf_ * glm::vec4(mesh.positions[i], 1.0f)), glm::normalize(nm * n),
               c * tint, uv);
    }
    for (uint32_t idx : mesh.indices) mesh_->indices.push_back(base + idx);
}

MeshPtr MeshBuilder::Build(bool coarser) {
    MeshPtr out = std::move(mesh_);
    // The builder gets a new mesh at once, so mesh_ is not left null and later calls cannot touch
    // the one handed out.
    mesh_ = std::make_shared<Mesh>();
    out->MarkChanged();
    bool round = false;
    // A mesh made only of plain parts, such as boxes, has no sides to lose and gets no chain.
    for (const Part& p : parts_) round = round || p.kind != Part::Kind::Copy;
    if (coarser && round) {
        // Each step allows about three times the error of the one before.
        static constexpr float kErrors[] = {0.04f, 0.12f, 0.4f, 1.2f};
        // Levels 1 to 4 use the four limits in turn and level 5 returns null, which ends the
        // chain. Each level starts from the full mesh, not from the level before, so errors do not
        // add up.
        AddCoarserChain(*out, [&](int level, float& error) -> MeshPtr {
            if (level > static_cast<int>(std::size(kErrors))) return nullptr;
            return Coarsen(*out, kErrors[level - 1], error);
        });
    }
    // Cleared only after the chain is made; the ranges refer to the mesh being handed over and
    // would be wrong for the next one.
    parts_.clear();
    return out;
}

void MeshBuilder::Remember(Part* p, const glm::vec3& at, float radius, float height, int rings,
                           int segments, bool caps, const glm::vec4& color,
                           const glm::vec4& capColor) const {
    // Null means the call was nested, and the outermost call's part already covers its geometry.
    if (!p) return;
    // Copied, because the caller may set another transform before Build.
    p->xf = xf_;
    p->at = at;
    p->radius = radius;
    p->height = height;
    p->rings = rings;
    p->segments = segments;
    p->caps = caps;
    p->color = color;
    p->capColor = capColor;
}

MeshBuilder::PartScope::PartScope(MeshBuilder& b, Part::Kind kind) : b_(b) {
    // Only the outermost scope passes this test; nested ones leave part_ null.
    if (b_.depth_++ > 0) return;
    Part p;
    p.kind = kind;
    p.firstVertex = static_cast<uint32_t>(b_.mesh_->positions.size());
    p.firstIndex = static_cast<uint32_t>(b_.mesh_->indices.size());
    b_.parts_.push_back(p);
    // The pointer stays good while the scope is open, since nested scopes push nothing that could
    // make the vector move.
    part_ = &b_.parts_.back();
}

MeshBuilder::PartScope::~PartScope() {
    if (--b_.depth_ > 0) return;
    // The last part is this scope's own, for the same reason. Its end is noted on early returns
    // too, so a skipped triangle leaves an empty range.
    Part& p = b_.parts_.back();
    p.lastVertex = static_cast<uint32_t>(b_.mesh_->positions.size());
    p.lastIndex = static_cast<uint32_t>(b_.mesh_->indices.size());
    // Runs of plain geometry share one part.
    if (b_.parts_.size() >= 2 && p.kind == Part::Kind::Copy) {
        Part& before = b_.parts_[b_.parts_.size() - 2];
        // Ranges end one past their last entry, so they join when one starts where the other
        // ended: a full box at vertices 0 to 36 and a quad at 36 to 42 become one part, 0 to 42.
        if (before.kind == Part::Kind::Copy && before.lastVertex == p.firstVertex &&
            before.lastIndex == p.firstIndex) {
            before.lastVertex = p.lastVertex;
            before.lastIndex = p.lastIndex;
            // Done last, because p refers to the element being removed.
            b_.parts_.pop_back();
        }
    }
}

}  // namespace gh
