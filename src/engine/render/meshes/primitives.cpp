/*
 * Each Make function fills a fresh MeshBuilder with one shape and returns the mesh it builds. The
 * arrow's geometry lives in AddArrow, which works on the caller's builder, so an arrow can also
 * join other parts in one mesh.
 */
#include "engine/render/meshes/primitives.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/meshes/lod_chain.h"
#include "engine/render/meshes/mesh_builder.h"
#include "engine/render/color.h"

namespace gh {

MeshPtr MakeBox(const glm::vec3& size, const glm::vec4& color) {
    MeshBuilder b;
    b.AddBox(glm::vec3(0.0f), size, color);
    return b.Build();
}

MeshPtr MakeCylinder(float radius, float height, int segments, const glm::vec4& color) {
    MeshBuilder b;
    b.AddCylinder(glm::vec3(0.0f), radius, height, segments, color, color);
    return b.Build();
}

MeshPtr MakeSphere(float radius, int rings, int segments, const glm::vec4& color) {
    MeshBuilder b;
    b.AddSphere(glm::vec3(0.0f), radius, rings, segments, color);
    return b.Build();
}

MeshPtr MakePlane(float width, float depth, const glm::vec4& color, float uvRepeat) {
    MeshBuilder b;
    float hx = width * 0.5f, hz = depth * 0.5f;
    // Both directions get the same uvRepeat whatever the sides, so a 10 by 5 plane with uvRepeat 5
    // has tiles of 2 by 1.
    b.AddQuadUv({-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}, {-hx, 0, -hz}, color, {0, 0},
                {uvRepeat, uvRepeat});
    return b.Build();
}

MeshPtr MakeArrow(float length, float width, float thickness, const glm::vec4& color) {
    MeshBuilder b;
    AddArrow(b, length, width, thickness, color);
    return b.Build();
}

void AddArrow(MeshBuilder& b, float length, float width, float thickness, const glm::vec4& color) {
    // Shaft then head; extruded polygon, top face lighter so it reads from above.
    float shaftW = width * 0.42f, headL = length * 0.45f, z0 = -length * 0.5f;
    // For length 2 and width 1.2 the shaft is 0.504 wide from z -1 to 0.1, and the head takes the
    // last 0.9.
    float zHead = z0 + (length - headL), z1 = length * 0.5f;
    glm::vec2 outline[7] = {{-shaftW / 2, z0}, {shaftW / 2, z0}, {shaftW / 2, zHead},
                            {width / 2, zHead}, {0, z1},      {-width / 2, zHead},
                            {-shaftW / 2, zHead}};
    float y0 = 0.0f, y1 = thickness;
    glm::vec4 top = color::Shade(color, 0.15f), side = color::Shade(color, -0.2f);
    auto P = [&](int i, float y) { return glm::vec3(outline[i].x, y, outline[i].y); };
    // The outline runs clockwise seen from above, so faces list it backwards to face out.
    b.AddQuad(P(6, y1), P(2, y1), P(1, y1), P(0, y1), top);
    // Points 2 and 6 lie on the head's base between 3 and 5, so shaft quad and head triangle meet
    // without overlap.
    b.AddTriangle(P(5, y1), P(4, y1), P(3, y1), top);
    b.AddQuad(P(0, y0), P(1, y0), P(2, y0), P(6, y0), side);
    b.AddTriangle(P(3, y0), P(4, y0), P(5, y0), side);
    // One wall per outline edge; the modulo closes the ring from point 6 back to 0.
    for (int i = 0; i < 7; ++i) {
        int j = (i + 1) % 7;
        b.AddQuad(P(j, y0), P(i, y0), P(i, y1), P(j, y1), side);
    }
}

}  // namespace gh
