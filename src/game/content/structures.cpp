/*
 * Builds the meshes for buildings, cranes, trees and coins out of boxes, cylinders, cones and a
 * few hand-placed faces. Each maker fills its own local MeshBuilder, places the parts by
 * arithmetic on the requested sizes, and returns the built mesh, so no state is shared between
 * calls. Buildings, cranes and trees are laid out upwards from y = 0, while the coin is centred on
 * the origin. Only the coin adds coarser versions of itself for distant viewing.
 */
#include "game/content/structures.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/meshes/lod_chain.h"
#include "engine/render/meshes/mesh_builder.h"

namespace gh {

MeshPtr MakeBuilding(const BuildingDesc& d) {
    MeshBuilder b;
    float h = d.floors * d.floorHeight;
    // Faces on the ground or set into a wall are left out: nothing sees them.
    using F = MeshBuilder;
    const unsigned standing = F::kAllFaces & ~F::kNegY;
    b.AddBox({0, h * 0.5f, 0}, {d.width, h, d.depth}, d.wall, standing);
    // A plinth and a band per floor give the walls some depth.
    glm::vec4 band = palette::Shade(d.wall, -0.12f);
    // Centred at half its 0.6 height so it starts at the ground, and 0.2 wider than the walls so
    // it stands out 0.1 on each side.
    b.AddBox({0, 0.3f, 0}, {d.width + 0.2f, 0.6f, d.depth + 0.2f}, band, standing);
    // Starts at 1 because the plinth already marks the ground floor. Three floors of 3.0 give
    // bands at y = 3 and 6; a single floor gives none.
    for (int f = 1; f < d.floors; ++f)
        b.AddBox({0, f * d.floorHeight, 0}, {d.width + 0.12f, 0.18f, d.depth + 0.12f}, band);
    // Windows: thin boxes standing proud of each long and short wall.
    const float winW = 1.2f, winH = 1.4f, gap = 2.6f, proud = 0.08f;
    auto windowsAlong = [&](float length, auto place) {
        // A width of 10 gives 9 / 2.6, cut to 3 windows, and a depth of 8 gives 2. Very short
        // walls still get one.
        int n = std::max(1, static_cast<int>((length - 1.0f) / gap));
        // Centres the row on the wall: 3 windows stand at -2.6, 0 and 2.6.
        float start = -(n - 1) * gap * 0.5f;
        for (int f = 0; f < d.floors; ++f)
            for (int i = 0; i < n; ++i) {
                if (d.door && f == 0 && i == n / 2) continue;
                place(start + i * gap, f * d.floorHeight + d.floorHeight * 0.55f);
            }
    };
    windowsAlong(d.width, [&](float x, float y) {
        // The box is centred on the wall plane, so half its thickness, 0.08, stands out; the face
        // turned into the building is dropped.
        b.AddBox({x, y, d.depth * 0.5f}, {winW, winH, proud * 2}, d.window, ~F::kNegZ);
        b.AddBox({x, y, -d.depth * 0.5f}, {winW, winH, proud * 2}, d.window, ~F::kPosZ);
    });
    // On the side walls the running coordinate is z, so the window's width moves to the box's z
    // size.
    windowsAlong(d.depth, [&](float z, float y) {
        b.AddBox({d.width * 0.5f, y, z}, {proud * 2, winH, winW}, d.window, ~F::kNegX);
        b.AddBox({-d.width * 0.5f, y, z}, {proud * 2, winH, winW}, d.window, ~F::kPosX);
    });
    if (d.door)
        b.AddBox({0, 1.1f, d.depth * 0.5f}, {1.4f, 2.2f, proud * 2.5f}, palette::kWood, ~F::kNegZ);
    if (d.gabled) {
        float rh = std::min(d.width, d.depth) * 0.35f, ox = d.width * 0.5f + 0.3f;
        float oz = d.depth * 0.5f + 0.3f;
        // Four eaves corners, 0.3 outside the walls, and the two ridge ends; the ridge runs along
        // X whichever side is longer.
        glm::vec3 a(-ox, h, -oz), bb(ox, h, -oz), c(ox, h, oz), e(-ox, h, oz);
        glm::vec3 r0(-ox, h + rh, 0), r1(ox, h + rh, 0);
        // Corners run counter-clockwise seen from outside, here and in the three faces below;
        // reversing an order would turn that face inwards.
        b.AddQuad(e, c, r1, r0, d.roof);
        b.AddQuad(bb, a, r0, r1, d.roof);
        b.AddTriangle(a, e, r0, band);
        b.AddTriangle(c, bb, r1, band);
    } else {
        // The slab spans h to h + 0.4, and the steel box on it starts exactly at h + 0.4.
        b.AddBox({0, h + 0.2f, 0}, {d.width + 0.3f, 0.4f, d.depth + 0.3f}, d.roof);
        b.AddBox({d.width * 0.25f, h + 0.9f, -d.depth * 0.2f}, {1.6f, 1.0f, 1.6f},
                 palette::kSteel);
    }
    return b.Build();
}

MeshPtr MakeCrane(const CraneDesc& d) {
    MeshBuilder b;
    const float mast = 1.6f, chord = 0.22f;
    glm::vec4 dark = palette::Shade(d.color, -0.25f);
    b.AddBox({0, 0.4f, 0}, {4.0f, 0.8f, 4.0f}, palette::kConcrete);
    // Mast: four corner chords with cross braces every section.
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks the x side and bit 1 the z side, so 0 to 3 visit all four corners at
        // ±0.8.
        float x = (i & 1 ? 0.5f : -0.5f) * mast, z = (i & 2 ? 0.5f : -0.5f) * mast;
        b.AddBox({x, d.height * 0.5f, z}, {chord, d.height, chord}, d.color);
    }
    // Stops a unit short of the top: a height of 24 gives braces from y = 2 to 22.
    for (float y = 2.0f; y < d.height - 1.0f; y += 2.5f) {
        b.AddBox({0, y, mast * 0.5f}, {mast, chord * 0.7f, chord * 0.7f}, dark);
        b.AddBox({0, y, -mast * 0.5f}, {mast, chord * 0.7f, chord * 0.7f}, dark);
        b.AddBox({mast * 0.5f, y, 0}, {chord * 0.7f, chord * 0.7f, mast}, dark);
        b.AddBox({-mast * 0.5f, y, 0}, {chord * 0.7f, chord * 0.7f, mast}, dark);
    }
    float top = d.height;
    b.AddBox({0, top + 0.9f, 0.9f}, {1.6f, 1.8f, 1.6f}, palette::kPaintWhite);  // cab
    b.AddBox({0, top + 1.1f, 1.72f}, {1.3f, 0.9f, 0.05f}, palette::kGlass);
    // Jib along +Z, counter-jib with its weights along -Z, a peak and tie bars.
    b.AddBox({0, top + 2.1f, d.jibLength * 0.5f}, {1.0f, 0.7f, d.jibLength}, d.color);
    b.AddBox({0, top + 2.1f, -d.counterJib * 0.5f}, {1.2f, 0.6f, d.counterJib}, d.color);
    b.AddBox({0, top + 1.6f, -d.counterJib + 1.2f}, {1.6f, 1.6f, 2.0f}, palette::kConcrete);
    b.AddBox({0, top + 4.0f, 0}, {0.5f, 3.8f, 0.5f}, d.color);
    // Draws a thin box between two points by turning its local Z along the line and stretching it
    // to the distance. The points must differ, since the direction is divided by that length.
    auto bar = [&](glm::vec3 from, glm::vec3 to) {
        glm::vec3 mid = (from + to) * 0.5f, dir = to - from;
        float len = glm::length(dir);
        glm::vec3 z = dir / len;
        glm::vec3 x = glm::normalize(glm::cross(glm::vec3(1, 0, 0), z));
        // A bar along X makes the cross product zero and its normalised form NaN, so another
        // perpendicular axis is used.
        if (!std::isfinite(x.x)) x = glm::vec3(0, 1, 0);
        glm::vec3 y = glm::cross(z, x);
        glm::mat4 m(glm::vec4(x, 0), glm::vec4(y, 0), glm::vec4(z, 0), glm::vec4(mid, 1));
        b.setTransform(m);
        b.AddBox(glm::vec3(0.0f), {0.08f, 0.08f, len}, dark);
        // The transform stays on the builder, so it must go back to identity before the trolley
        // and hook are added.
        b.setTransform(glm::mat4(1.0f));
    };
    bar({0, top + 5.9f, 0}, {0, top + 2.4f, d.jibLength * 0.8f});
    bar({0, top + 5.9f, 0}, {0, top + 2.4f, -d.counterJib});
    // Trolley, hook cable and hook block partway along the jib.
    float hookZ = d.jibLength * 0.6f;
    b.AddBox({0, top + 1.6f, hookZ}, {1.0f, 0.3f, 0.8f}, dark);
    // Hangs from top + 1.5 down by hookDrop; the hook block below reaches 0.1 above the cable's
    // lower end, so no gap shows.
    b.AddBox({0, top + 1.5f - d.hookDrop * 0.5f, hookZ}, {0.05f, d.hookDrop, 0.05f},
             palette::kDarkSteel);
    b.AddBox({0, top + 1.3f - d.hookDrop, hookZ}, {0.6f, 0.6f, 0.4f}, palette::kWarningOrange);
    return b.Build();
}

MeshPtr MakeTree(float height, const glm::vec4& leaf) {
    MeshBuilder b;
    float trunkH = height * 0.3f;
    // The trunk's ends are in the ground and in the foliage.
    b.AddCylinder({0, trunkH * 0.5f, 0}, height * 0.05f, trunkH, 6, palette::kTrunk,
                  palette::kTrunk, false);
    b.AddCone({0, trunkH * 0.8f, 0}, height * 0.28f, height * 0.5f, 7, leaf);
    b.AddCone({0, trunkH * 0.8f + height * 0.3f, 0}, height * 0.2f, height * 0.4f, 7,
              palette::Shade(leaf, 0.08f));
    return b.Build();
}

MeshPtr MakeCoin(float radius, float thickness) {
    auto make = [&](int sides, bool emboss) {
        MeshBuilder b;
        // A cylinder turned to face ±Z, with a raised centre disc on each face.
        b.setTransform(glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), glm::vec3(1, 0, 0)));
        b.AddCylinder(glm::vec3(0.0f), radius, thickness, sides, palette::kGoldRim, palette::kGold);
        // At 1.5 times the thickness the disc stands out a quarter of the thickness on each face,
        // 0.03 for a coin 0.12 thick.
        if (emboss)
            b.AddCylinder(glm::vec3(0.0f), radius * 0.62f, thickness * 1.5f, sides,
                          palette::kGoldRim, palette::Shade(palette::kGold, 0.2f));
        return b.Build(false);
    };
    MeshPtr fine = make(16, true);
    // Far away a plain disc of fewer sides.
    AddCoarserChain(*fine, [&](int level, float& error) -> MeshPtr {
        if (level > 2) return nullptr;
        int sides = level == 1 ? 8 : 6;
        // The larger of two losses counts: the rounder outline, or the raised disc that the plain
        // coin lacks.
        error = std::max(PolygonError(radius, sides), thickness * 0.25f);
        return make(sides, false);
    });
    return fine;
}

}  // namespace gh
