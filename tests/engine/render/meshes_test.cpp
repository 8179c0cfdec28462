#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/render/color.h"
#include "engine/render/meshes/mesh_builder.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/meshes/terrain.h"
#include "engine/render/textures.h"
#include "support/mesh_checks.h"

namespace gh {
namespace {

TEST(Meshes, ClosedShapesAreValidAndFaceOutwards) {
    struct Case {
        std::string name;
        std::function<MeshPtr()> make;
        float volume;  // 0: only check it is positive
    } cases[] = {
        {"box", [] { return MakeBox({2, 3, 4}); }, 24.0f},
        {"cylinder", [] { return MakeCylinder(0.5f, 2.0f, 24); }, 0.0f},
        {"sphere", [] { return MakeSphere(1.0f, 8, 12); }, 0.0f},
        {"arrow", [] { return MakeArrow(); }, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectClosedAndOutward(*c.make(), c.volume);
    }
    // The cylinder approaches pi r^2 h from below as the side count grows.
    float v = SignedVolume(*MakeCylinder(0.5f, 2.0f, 48));
    // The exact volume is about 1.571. A 48-sided prism inside that circle holds about 1.566,
    // short by 0.005 and within the tolerance; 24 sides would be short by 0.018 and fail.
    EXPECT_NEAR(v, 3.14159f * 0.25f * 2.0f, 0.01f);
}

TEST(Meshes, BuilderTransformsAndMergesWithNormalsKeptUnit) {
    MeshBuilder b;
    b.setTransform(glm::scale(glm::mat4(1.0f), glm::vec3(2, 1, 1)));
    b.AddBox({0, 0, 0}, {1, 1, 1}, glm::vec4(1));
    MeshPtr box = b.Build();
    EXPECT_TRUE(b.empty()) << "Build starts afresh";
    Aabb bb = box->bounds();
    EXPECT_FLOAT_EQ(bb.max.x - bb.min.x, 2.0f);
    MeshBuilder merged;
    // The right-hand matrix acts first, so the box is stretched about its own centre and then
    // moved. Its half height of 0.5 becomes the 1.5 checked below.
    merged.setTransform(glm::translate(glm::mat4(1.0f), {10, 0, 0}) *
                        glm::scale(glm::mat4(1.0f), glm::vec3(1, 3, 1)));
    merged.Append(*box, glm::vec4(0.5f));
    MeshPtr m = merged.Build();
    ASSERT_TRUE(m->valid());
    EXPECT_FLOAT_EQ(m->bounds().center().x, 10.0f);
    EXPECT_FLOAT_EQ(m->bounds().max.y, 1.5f);
    // A stretch of 3 along y alone changes the length of a normal, so normals have to be brought
    // back to unit length after the transform.
    for (const auto& n : m->normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(m->colors[0].r, 0.5f);
    EXPECT_GT(SignedVolume(*m), 0.0f);
}

TEST(Meshes, SheetsShareTheirPointsAndFaceUpWhicheverWayTheGridRuns) {
    // A 3 x 4 grid over a gentle slope, its columns running one way or the other, and one
    // with a collapsed column (two rows of cells become slivers).
    struct Case {
        const char* name;
        float columnStep;
        bool collapsed;
        size_t triangles;
    } cases[] = {{"columns along +x", 1.0f, false, 12},
                 {"columns along -x", -1.0f, false, 12},
                 {"a collapsed column", 1.0f, true, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<glm::vec3> points;
        std::vector<glm::vec4> colours;
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 4; ++k) {
                // The collapsed case puts column 3 exactly on column 2, so the last cell in both
                // rows has no area. Of 2 x 3 cells that leaves 2 x 2, hence 8 triangles instead of
                // 12.
                float x = (c.collapsed && k == 3 ? 2 : k) * c.columnStep;
                points.push_back({x, 0.1f * r + 0.05f * x, 2.0f * r});
                colours.push_back(glm::vec4(0.1f * k, 0.5f, 0.2f * r, 1.0f));
            }
        MeshBuilder b;
        b.AddSheet(points, colours, 4);
        MeshPtr m = b.Build();
        ASSERT_TRUE(m->valid());
        EXPECT_EQ(m->positions.size(), points.size()) << "one vertex a point";
        EXPECT_EQ(m->triangleCount(), c.triangles);
        for (size_t t = 0; t < m->indices.size(); t += 3) {
            const glm::vec3 a = m->positions[m->indices[t]], b1 = m->positions[m->indices[t + 1]],
                            c1 = m->positions[m->indices[t + 2]];
            // A negative column step mirrors the grid and would turn a fixed winding face down, so
            // the winding has to follow the direction of the columns. The strict comparison also
            // rejects triangles with no area, which is how a leftover sliver would show up.
            EXPECT_GT(glm::cross(b1 - a, c1 - a).y, 0.0f) << "triangle " << t / 3;
        }
        for (size_t i = 0; i < m->normals.size(); ++i) {
            // In the collapsed case the last column's points belong to no surviving triangle, yet
            // they still need a unit normal that faces up. On the slope itself, 0.05 each way, the
            // normal's y is about 0.998.
            EXPECT_NEAR(glm::length(m->normals[i]), 1.0f, 1e-5f);
            EXPECT_GT(m->normals[i].y, 0.9f);
            // Vertex i is point i, in the order given, even where a column collapsed. Callers can
            // therefore match vertices to their own points by index.
            EXPECT_EQ(m->colors[i], colours[i]);
        }
    }
}

TEST(Meshes, ASheetsFarFormKeepsItsColumnsAndCountsWhatItLoses) {
    // Five columns across, four rows along; the far form keeps columns 0, 1 and 4.
    auto sheet = [](float bump) {
        std::vector<glm::vec3> points;
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 5; ++k) points.push_back({float(k), k == 3 ? bump : 0.0f, 3.0f * r});
        return points;
    };
    const std::vector<glm::vec4> colours(20, glm::vec4(0.5f, 0.4f, 0.3f, 1.0f));
    struct Case {
        const char* name;
        // The error is the larger of the width passed in as lost and the farthest a dropped point
        // strays. Column 3 is dropped between columns 1 and 4, both at height 0, so a bump of 0.8
        // strays by 0.8 and outweighs 0.5.
        float bump, lost, error;
    } cases[] = {{"flat: the lost detail's width", 0.0f, 0.5f, 0.5f},
                 {"a dropped point 0.8 m up: its stray", 0.8f, 0.5f, 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshBuilder b;
        b.AddSheet(sheet(c.bump), colours, 5, {0, 1, 4}, c.lost);
        MeshPtr m = b.Build();
        // 3 x 4 cells of two triangles make 24. Three kept columns leave 3 x 2 cells, so 12
        // triangles on 4 x 3 points: columns are thinned, rows are not.
        EXPECT_EQ(m->triangleCount(), 24u);
        ASSERT_TRUE(m->coarser);
        EXPECT_EQ(m->coarser->triangleCount(), 12u);
        EXPECT_EQ(m->coarser->positions.size(), 12u);
        EXPECT_NEAR(m->coarserError, c.error, 1e-4f);
        EXPECT_EQ(m->coarser->bounds().min.x, 0.0f);
        EXPECT_EQ(m->coarser->bounds().max.x, 4.0f);
    }
}

TEST(Meshes, MeshValidityCatchesBadArrays) {
    MeshPtr m = MakeBox();
    EXPECT_TRUE(m->valid());
    m->indices.push_back(static_cast<uint32_t>(m->positions.size()));
    EXPECT_FALSE(m->valid()) << "index out of range, and not a whole triangle";
    // Every fault starts from a fresh box, so an earlier fault cannot be what makes the mesh
    // invalid.
    m = MakeBox();
    m->normals.pop_back();
    EXPECT_FALSE(m->valid());
    m = MakeBox();
    m->colors.pop_back();
    EXPECT_FALSE(m->valid());
}

TEST(Meshes, CoarserStandInsHaveFewerTrianglesAndKeepTheShape) {
    struct Case {
        std::string name;
        std::function<MeshPtr()> make;
        int levels;  // at least
    } cases[] = {
        {"cylinder", [] { return MakeCylinder(0.5f, 1.0f, 18); }, 2},
        {"sphere", [] { return MakeSphere(1.0f, 8, 12); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectCoarserStandIns(*c.make(), c.levels);
    }
    // Three sides are the fewest that can enclose a volume, so the chain has to end here.
    EXPECT_EQ(MakeCylinder(0.5f, 1.0f, 3)->coarser, nullptr) << "nothing coarser";
}

TEST(Meshes, BuiltModelsLoseSidesFarAwayAndKeepTheirFlatParts) {
    using Tri = std::tuple<float, float, float, float, float, float, float, float, float>;
    // Gathers triangles as sets of nine coordinates, so their order in the mesh does not matter
    // but repeats still count. Coordinates are compared exactly and corners in order, so a part
    // passes only if its positions and winding are untouched. first and last are offsets into
    // indices, not triangle numbers.
    auto tris = [](const Mesh& m, size_t first, size_t last) {
        std::multiset<Tri> out;
        for (size_t t = first; t < last; t += 3) {
            glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                      c = m.positions[m.indices[t + 2]];
            out.insert({a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z});
        }
        return out;
    };
    // A box and a quad (kept as they are), a wheel and a scaled-up wheel, and an appended
    // mesh that has stand-ins of its own.
    MeshBuilder b;
    b.AddBox({0, 1, 0}, {2, 2, 2}, color::Rgb(178, 92, 70));
    b.AddQuad({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, color::Rgb(118, 160, 78));
    // 12 box triangles and 2 quad triangles take 42 indices. The box and quad must be added before
    // anything round, because the loop below looks for them in the first 42 indices of every
    // level.
    size_t flatIndices = 12 * 3 + 2 * 3;
    b.setTransform(glm::translate(glm::mat4(1.0f), {5, 0, 0}));
    b.AddCylinder(glm::vec3(0.0f), 0.5f, 0.3f, 24, color::Rgb(36, 36, 40), color::Rgb(188, 190, 194));
    // Scaling acts first, so the wheel grows to radius 5 about its own centre and lands at x = -5.
    // With the factors swapped its centre would end up at -50.
    b.setTransform(glm::scale(glm::translate(glm::mat4(1.0f), {-5, 0, 0}), glm::vec3(10.0f)));
    b.AddCylinder(glm::vec3(0.0f), 0.5f, 0.3f, 24, color::Rgb(36, 36, 40), color::Rgb(188, 190, 194));
    b.setTransform(glm::translate(glm::mat4(1.0f), {0, 0, 8}));
    b.Append(*MakeSphere(1.0f, 8, 12));
    MeshPtr fine = b.Build();
    auto flat = tris(*fine, 0, flatIndices);
    int levels = 0;
    float error = 0.0f;
    for (const Mesh* m = fine.get(); m->coarser; m = m->coarser.get(), ++levels) {
        SCOPED_TRACE(levels);
        const Mesh& next = *m->coarser;
        ASSERT_TRUE(next.valid());
        EXPECT_TRUE(NormalsMatchWinding(next));
        EXPECT_LT(next.triangleCount(), m->triangleCount());
        EXPECT_GE(m->coarserError, error);
        error = m->coarserError;
        EXPECT_EQ(tris(next, 0, flatIndices), flat) << "flat parts come first, unchanged";
    }
    EXPECT_GE(levels, 3);
    EXPECT_LT(error, 1.5f);
    // The big wheel strays ten times as far for the same sides: it keeps more of them.
    const Mesh* first = fine->coarser.get();
    ASSERT_NE(first, nullptr);
    // A polygon cuts inside its circle in proportion to the radius: with 12 sides, by about 0.017
    // at radius 0.5 and 0.17 at radius 5. The x limits tell the wheels apart, as the box, quad and
    // sphere all lie between -1 and 1.
    int bigWheel = 0, smallWheel = 0;
    for (size_t t = 0; t < first->indices.size(); t += 3) {
        float x = first->positions[first->indices[t]].x;
        if (x < -2.0f) ++bigWheel;
        if (x > 4.0f) ++smallWheel;
    }
    EXPECT_GT(bigWheel, smallWheel);
    MeshBuilder plain;
    plain.AddBox({0, 0, 0}, {1, 1, 1}, color::Rgb(178, 92, 70));
    EXPECT_EQ(plain.Build()->coarser, nullptr) << "nothing round, nothing coarser";
}

TEST(Terrain, FollowsHeightsAndPaintsRoadsRockAndSand) {
    TerrainDesc d;
    d.cellsX = 10;
    d.cellsZ = 6;
    d.cellSize = 2.0f;
    // Ten cells of 2 m from here cover x from -10 to 10, and six cover z from 0 to 12, so both the
    // flat part and the ramp are sampled. The height function gives world heights: the chunks must
    // match it without origin.y being added again.
    d.origin = {-10, 1, 0};
    // Flat at y = 1 for x < 0, a steep ramp beyond; a road along z in [4, 8].
    d.height = [](float x, float) { return x < 0 ? 1.0f : 1.0f + x * 2.0f; };
    d.road = [](float, float z) { return z > 4.0f && z < 8.0f ? 1.0f : 0.0f; };
    d.sandBelow = -100.0f;
    std::vector<MeshPtr> chunks = MakeTerrainChunks(d, 4);
    EXPECT_EQ(chunks.size(), 3u * 2u);  // ceil(10/4) x ceil(6/4)
    size_t tris = 0;
    for (auto& c : chunks) {
        ASSERT_TRUE(c->valid());
        tris += c->triangleCount();
        for (size_t i = 0; i < c->positions.size(); ++i)
            EXPECT_NEAR(c->positions[i].y, d.height(c->positions[i].x, c->positions[i].z), 1e-4f);
        for (const auto& n : c->normals) EXPECT_GT(n.y, 0.0f) << "every face looks up";
    }
    EXPECT_EQ(tris, 10u * 6u * 2u);
    EXPECT_FLOAT_EQ(TerrainSample(d, 0, 0), 0.0f) << "samples sit above origin.y";

    // Colours belong to the samples: a cell's corners are shared with its neighbours.
    MeshPtr whole = MakeTerrain(d);
    EXPECT_EQ(whole->vertexCount(), 11u * 7u);
    // Finds the colour of the sample at x, z, which must lie on the 2 m grid. A miss returns -1 in
    // every channel, which fails the colour checks rather than passing by chance.
    auto colourAt = [&](float x, float z) {
        for (size_t i = 0; i < whole->positions.size(); ++i)
            if (std::abs(whole->positions[i].x - x) < 0.01f &&
                std::abs(whole->positions[i].z - z) < 0.01f)
                return whole->colors[i];
        return glm::vec4(-1);
    };
    EXPECT_NEAR(colourAt(-6, 6).r, d.roadColor.r, 0.06f) << "road, tint varies a little";
    const glm::vec4 grass = colourAt(-6, 0);
    EXPECT_GT(grass.g, grass.r);
    EXPECT_NEAR(colourAt(6, 0).r, d.rock.r, 0.06f) << "the steep ramp is rock";
    EXPECT_NEAR(colourAt(6, 0).g, d.rock.g, 0.06f);
    // The flat ground at y = 1 now lies below the sand line; the earlier value of -100 kept sand
    // out of the other checks.
    d.sandBelow = 1.5f;
    MeshPtr shore = MakeTerrain(d);
    EXPECT_NEAR(shore->colors[0].r, d.sand.r, 0.06f);
    EXPECT_NEAR(shore->colors[0].b, d.sand.b, 0.06f);
}

TEST(Terrain, GroundColourVariesSmoothlyAndFollowsSlopeAndHeight) {
    TerrainDesc d;
    const glm::vec3 up(0, 1, 0), steep = glm::normalize(glm::vec3(1, 1, 0));
    // No step anywhere (tiles would jump at their edges), yet over a field it changes.
    float largestStep = 0.0f, spread = 0.0f;
    glm::vec4 first = GroundColour(d, {0, 0, 0}, up), last = first;
    // Walks 400 m in 10 cm steps. largestStep compares neighbours and so catches a sudden jump,
    // while spread compares with the starting colour and so catches ground that never changes. One
    // without the other would accept a constant colour or a hard seam.
    for (float x = 0.1f; x < 400.0f; x += 0.1f) {
        const glm::vec4 c = GroundColour(d, {x, 0, 0}, up);
        largestStep = std::max(largestStep, glm::length(c - last));
        spread = std::max(spread, glm::length(c - first));
        last = c;
    }
    EXPECT_LT(largestStep, 0.01f);
    EXPECT_GT(spread, 0.08f);
    EXPECT_EQ(GroundColour(d, {3, 0, 9}, steep), GroundColour(d, {3, 0, 9}, steep)) << "repeatable";
    const glm::vec4 rock = GroundColour(d, {3, 0, 9}, steep);
    EXPECT_LT(std::abs(rock.g - rock.r), 0.08f) << "steep ground is grey rock, not grass";
    d.dryAbove = 10.0f;
    const glm::vec4 high = GroundColour(d, {3, 30, 9}, up);
    EXPECT_NEAR(high.r, d.dryGrass.r, 0.08f) << "high ground dries out";
    // The last argument is how much road there is: at 1 the road colour replaces the grass.
    EXPECT_NEAR(GroundColour(d, {3, 0, 9}, up, 1.0f).r, d.roadColor.r, 0.06f);
}

// Edges used by one triangle only, as position pairs (smaller first).
std::multiset<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>>
OpenEdges(const Mesh& m) {
    using P = std::tuple<float, float, float>;
    // Keyed by position rather than index, so two vertices at the same place count as one and a
    // seam between them is not taken for an open edge.
    std::map<std::pair<P, P>, int> uses;
    for (size_t t = 0; t < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            glm::vec3 a = m.positions[m.indices[t + k]],
                      b = m.positions[m.indices[t + (k + 1) % 3]];
            P pa{a.x, a.y, a.z}, pb{b.x, b.y, b.z};
            // Sorting the ends gives an edge the same key whichever way a triangle runs along it.
            // Neighbours run along a shared edge in opposite directions, so without this both
            // would look open.
            ++uses[std::minmax(pa, pb)];
        }
    std::multiset<std::pair<P, P>> out;
    for (auto& [e, n] : uses)
        if (n == 1) out.insert(e);
    return out;
}

TEST(Terrain, CoarseChunksMeetTheirNeighboursAndCoverTheirGround) {
    TerrainDesc d;
    d.cellsX = 44;
    d.cellsZ = 37;
    d.cellSize = 3.0f;
    d.height = [](float x, float z) { return 8.0f * std::sin(x * 0.05f) * std::cos(z * 0.04f); };
    d.road = [](float x, float) { return std::abs(x - 40.0f) < 5.0f ? 1.0f : 0.0f; };
    // 32-cell chunks: a full one, strips along two edges and a 12 x 5 corner.
    int levels = 0;
    for (const MeshPtr& chunk : MakeTerrainChunks(d, 32)) {
        Aabb box = chunk->bounds();
        float area = (box.max.x - box.min.x) * (box.max.z - box.min.z);
        // Taken once from the finest mesh and compared with every level. Neighbouring chunks may
        // be drawn at different levels, and they meet without cracks only if no level changes its
        // border.
        auto border = OpenEdges(*chunk);
        float error = 0.0f;
        for (const Mesh* m = chunk.get(); m->coarser; m = m->coarser.get()) {
            SCOPED_TRACE(std::to_string(++levels));
            const Mesh& c = *m->coarser;
            ASSERT_TRUE(c.valid());
            EXPECT_LT(c.triangleCount(), m->triangleCount());
            EXPECT_GE(m->coarserError, error) << "errors only grow down the chain";
            error = m->coarserError;
            EXPECT_LT(error, 8.0f);
            EXPECT_EQ(OpenEdges(c), border) << "the border keeps every fine edge";
            float covered = 0.0f;
            for (size_t t = 0; t < c.indices.size(); t += 3) {
                glm::vec3 a = c.positions[c.indices[t]], b = c.positions[c.indices[t + 1]],
                          e = c.positions[c.indices[t + 2]];
                glm::vec3 n = glm::cross(b - a, e - a);
                EXPECT_GT(n.y, 0.0f) << "faces up";
                // Half the cross product's y is the triangle's area seen from above, whatever its
                // slope: legs of 3 m along x and z give 9, so 4.5 square metres. As all faces look
                // up, a hole lowers the sum and an overlap raises it.
                covered += n.y * 0.5f;
            }
            EXPECT_NEAR(covered, area, area * 1e-4f) << "no holes, no overlaps";
        }
    }
    EXPECT_GE(levels, 4);
    // Flat ground of one colour loses nothing; the grass's changing colours do.
    TerrainDesc plain;
    plain.grassDark = plain.dryGrass = plain.dirt = plain.grass;
    plain.patchSize = 1e6f;  // and no light and shade in it either
    MeshPtr flat = MakeTerrainChunks(plain, 32).front();
    ASSERT_NE(flat->coarser, nullptr);
    EXPECT_LT(flat->coarserError, 1e-4f);
    TerrainDesc tiny = d;
    // Eight of the nine samples lie on the border, which has to stay whole, so just the middle one
    // could go.
    tiny.cellsX = tiny.cellsZ = 2;
    EXPECT_EQ(MakeTerrainChunks(tiny, 32).front()->coarser, nullptr) << "nothing to gain";
}

TEST(Terrain, FaintToneDriftGivesWayWhereARoadsEdgeKeepsItsDetail) {
    // Flat ground of one colour but for what each case paints into it.
    TerrainDesc plain;
    plain.cellsX = plain.cellsZ = 24;
    plain.grassDark = plain.dryGrass = plain.dirt = plain.grass;
    TerrainDesc drift = plain;  // the grass's tone wanders by a few levels
    drift.grassDark = color::Shade(plain.grass, -0.04f);
    TerrainDesc road = plain;   // a dirt road 8 m wide across the middle
    road.road = [](float x, float) { return std::abs(x - 48.0f) < 4.0f ? 1.0f : 0.0f; };
    TerrainDesc ridge = plain;  // a sharp crest 3 m high
    ridge.height = [](float x, float) { return std::max(0.0f, 3.0f - std::abs(x - 52.0f) * 0.5f); };
    // What is drawn where so much error is allowed (a metre covers a pixel about 650 m away
    // at the high setting): the coarsest stand-in that strays less.
    auto drawn = [](const TerrainDesc& d, float allowed) {
        MeshPtr m = MakeTerrainChunks(d, 24).front();
        while (m->coarser && m->coarserError < allowed) m = m->coarser;
        return m;
    };
    auto samplesOn = [](const Mesh& m, float x) {  // of the 25 along the line at x
        return std::count_if(m.positions.begin(), m.positions.end(),
                             [x](const glm::vec3& p) { return std::abs(p.x - x) < 0.01f; });
    };
    const size_t full = 24 * 24 * 2;
    EXPECT_LT(drawn(drift, 1.0f)->triangleCount(), full / 4) << "a faint drift is no lost detail";
    const MeshPtr road1 = drawn(road, 1.0f), ridge1 = drawn(ridge, 1.0f);
    // The road function is strict, so it reads 0 at 44 and 52 and 1 at 48. Thinning any of these
    // lines would let the road's colour bleed into the grass or shrink away.
    for (float x : {44.0f, 48.0f, 52.0f})
        EXPECT_EQ(samplesOn(*road1, x), 25) << "the road's edges stay sharp, at x " << x;
    // The crest is 3 m high at x = 52 and falls to nothing 6 m to either side. Losing its line
    // costs more than the metre allowed here, but can be accepted once 3 m may go.
    EXPECT_EQ(samplesOn(*ridge1, 52.0f), 25) << "so does the crest";
    EXPECT_LT(road1->triangleCount(), full / 2) << "the grass beside them need not";
    EXPECT_LT(ridge1->triangleCount(), full / 2);
    EXPECT_LT(drawn(ridge, 3.0f)->triangleCount(), full / 4)
        << "where three metres may go, both give way";
    EXPECT_LT(drawn(road, 3.0f)->triangleCount(), full / 4);
}

TEST(Terrain, HeightGridTakesPrecedenceOverTheFunction) {
    TerrainDesc d;
    d.cellsX = 2;
    d.cellsZ = 1;
    // Two cells by one need 3 x 2 samples, stored row by row along x: sample (2, 1) is entry 1 x 3
    // + 2 = 5. The function's 100 is far from any grid value, so using it by mistake would show.
    d.heights = {0, 1, 2, 3, 4, 5};
    d.height = [](float, float) { return 100.0f; };
    EXPECT_FLOAT_EQ(TerrainSample(d, 2, 1), 5.0f);
    EXPECT_FLOAT_EQ(TerrainSample(d, 9, 9), 5.0f) << "clamped to the grid";
    // Only the row at z = 0 is left, so entry 5 is past the end. A short grid still counts as a
    // grid: it reads 0 there and does not fall back to the function.
    d.heights.resize(3);  // too short: missing samples read 0
    EXPECT_FLOAT_EQ(TerrainSample(d, 2, 1), 0.0f);
}

TEST(Textures, PatternsAndTiling) {
    glm::vec4 black(0, 0, 0, 1), white(1);
    ImagePtr checker = MakeCheckerTexture(8, black, white, 2);
    ASSERT_EQ(checker->rgba.size(), 8u * 8u * 4u);
    // Pixels are stored row by row, four bytes each, so pixel (x, y) starts at (y * 8 + x) * 4.
    // Two squares across 8 pixels make each square 4 wide.
    EXPECT_EQ(checker->rgba[0], 0);                    // (0,0) black
    EXPECT_EQ(checker->rgba[(0 * 8 + 4) * 4], 255);    // (4,0) white
    EXPECT_EQ(checker->rgba[(4 * 8 + 4) * 4], 0);      // (4,4) black
    ImagePtr stripes = MakeStripesTexture(8, black, white, 2);
    // Stripes run along y: column 0 is still black in the last row, while column 2 is already
    // white in the first.
    EXPECT_EQ(stripes->rgba[(7 * 8 + 0) * 4], 0);
    EXPECT_EQ(stripes->rgba[(0 * 8 + 2) * 4], 255);
    // Noise tiles: the last column runs on into the first.
    ImagePtr noise = MakeNoiseTexture(64, black, white, 4, 9);
    int worst = 0;
    for (int y = 0; y < 64; ++y) {
        int a = noise->rgba[(y * 64 + 63) * 4], b = noise->rgba[(y * 64) * 4];
        worst = std::max(worst, std::abs(a - b));
    }
    EXPECT_LT(worst, 40);
    // Two images made from the same arguments still get different ids, so an id stands for one
    // image and not for its content.
    EXPECT_NE(MakeNoiseTexture(16, black, white)->id, MakeNoiseTexture(16, black, white)->id);
}

}  // namespace
}  // namespace gh
