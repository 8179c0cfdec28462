/*
 * Turns extents, corners and end points into the base builder's boxes, quads and cylinders. Hexa
 * and Decal compare a cross product with a wanted direction to choose the winding, while Rod
 * borrows the builder's transform and puts it back.
 */
#include "scenes/kit/solid_builder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace gh {

void SolidBuilder::Box(const glm::vec3& lo, const glm::vec3& hi, const glm::vec4& color) {
    AddBox((lo + hi) * 0.5f, glm::abs(hi - lo), color);
}

// Each face's normal is tested against the direction from the solid's middle to the face, and the
// corners are reversed when it points inwards. The middle must therefore lie inside the solid.
void SolidBuilder::Hexa(const std::array<glm::vec3, 8>& c, const glm::vec4& color) {
    glm::vec3 mid(0.0f);
    for (const auto& p : c) mid += p * 0.125f;
    auto face = [&](int a, int b, int cc, int d) {
        const glm::vec3 n = glm::cross(c[b] - c[a], c[cc] - c[a]);
        const glm::vec3 centre = (c[a] + c[b] + c[cc] + c[d]) * 0.25f;
        if (glm::dot(n, centre - mid) >= 0.0f)
            AddQuad(c[a], c[b], c[cc], c[d], color);
        else
            AddQuad(c[a], c[d], c[cc], c[b], color);
    };
    face(0, 1, 2, 3);  // bottom
    face(4, 5, 6, 7);  // top
    face(0, 1, 5, 4);
    face(1, 2, 6, 5);
    face(2, 3, 7, 6);
    face(3, 0, 4, 7);
}

// `outward` only picks the side, so it need not be exact or of unit length. The corners a, b and c
// must not lie on one line, as their normal is normalized.
void SolidBuilder::Decal(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d,
                         const glm::vec3& outward, glm::vec2 inset, float lift,
                         const glm::vec4& color) {
    // Corners at (u, v) of the bilinear patch a (0,0), b (1,0), c (1,1), d (0,1).
    auto at = [&](float u, float v) {
        return a * (1 - u) * (1 - v) + b * u * (1 - v) + c * u * v + d * (1 - u) * v;
    };
    const float u0 = inset.x, u1 = 1.0f - inset.x, v0 = inset.y, v1 = 1.0f - inset.y;
    const glm::vec3 a1 = at(u0, v0), b1 = at(u1, v0), c1 = at(u1, v1), d1 = at(u0, v1);
    glm::vec3 n = glm::cross(b - a, c - a);
    const bool flip = glm::dot(n, outward) < 0.0f;
    n = glm::normalize(flip ? -n : n) * lift;
    if (flip)
        AddQuad(a1 + n, d1 + n, c1 + n, b1 + n, color);
    else
        AddQuad(a1 + n, b1 + n, c1 + n, d1 + n, color);
}

void SolidBuilder::Rod(const glm::vec3& from, const glm::vec3& to, float radius, int segments,
                       const glm::vec4& color) {
    const glm::vec3 axis = to - from;
    const float length = glm::length(axis);
    // Ends that nearly meet draw nothing, which also keeps the division by length below from
    // blowing up.
    if (length < 1e-5f) return;
    const glm::quat turn = glm::rotation(glm::vec3(0, 1, 0), axis / length);
    const glm::mat4 saved = transform();
    // Multiplying onto the saved transform keeps the rod inside whatever frame the caller has set.
    setTransform(saved * glm::translate(glm::mat4(1.0f), (from + to) * 0.5f) *
                 glm::mat4_cast(turn));
    AddCylinder(glm::vec3(0.0f), radius, length, segments, color, color);
    setTransform(saved);
}

}  // namespace gh
