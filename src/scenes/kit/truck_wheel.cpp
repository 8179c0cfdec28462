/*
 * Builds the wheel and mudguard meshes from simple solids, both centred on the wheel's centre with
 * the axle along X. Sizes mostly scale with the radius and width passed in, while small clearances
 * and thicknesses are fixed lengths.
 */
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "game/content/palette.h"
#include "scenes/kit/solid_builder.h"
#include "scenes/kit/truck_model_parts.h"

namespace gh {
namespace {
namespace p = palette;
}

MeshPtr WheelMesh(float R, float w) {
    SolidBuilder b;
    const glm::mat4 alongX = glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), {0, 0, 1});
    auto at = [&](float x) { b.setTransform(glm::translate(glm::mat4(1.0f), {x, 0, 0}) * alongX); };
    at(0.0f);
    b.AddCylinder({0, 0, 0}, R * 0.92f, w, 14, p::kTyre, p::Shade(p::kTyre, -0.3f));
    // Tread blocks staggered across the tyre.
    const int blocks = 14;
    // Each block covers 55 percent of its share of the circumference: at R 0.5 the spacing is
    // about 0.224 and the block 0.123 long.
    const float chord = glm::two_pi<float>() * R / blocks * 0.55f;
    for (int i = 0; i < blocks; ++i) {
        const float a = glm::two_pi<float>() * i / blocks;
        // Even blocks shift to -X and odd ones to +X. The count must stay even, or the last block
        // and the first would shift the same way.
        const float off = (i % 2 ? 0.16f : -0.16f) * w;
        b.setTransform(glm::rotate(glm::mat4(1.0f), a, {1, 0, 0}));
        b.AddBox({off, R * 0.955f, 0.0f}, {w * 0.62f, R * 0.09f, chord}, p::Shade(p::kTyre, 0.06f));
    }
    // The three discs shrink as they step outwards, so each leaves a ring of the one beneath
    // visible.
    at(w * 0.5f - 0.01f);
    b.AddCylinder({0, 0, 0}, R * 0.6f, 0.04f, 10, p::kRim, p::kRim);
    at(w * 0.5f + 0.005f);
    b.AddCylinder({0, 0, 0}, R * 0.44f, 0.03f, 10, p::Shade(p::kRim, -0.25f),
                  p::Shade(p::kRim, -0.25f));
    at(w * 0.5f + 0.03f);
    b.AddCylinder({0, 0, 0}, R * 0.18f, 0.08f, 8, p::kChrome, p::kChrome);
    // Five lugs: the spin reads even on a plain tyre.
    b.setTransform(glm::mat4(1.0f));
    // Lug corners are given in the wheel's own frame, hence the identity transform set just
    // before.
    for (int i = 0; i < 5; ++i) {
        const float a = glm::two_pi<float>() * i / 5.0f;
        b.Box({w * 0.5f, std::cos(a) * R * 0.3f - R * 0.05f, std::sin(a) * R * 0.3f - R * 0.05f},
              {w * 0.5f + 0.05f, std::cos(a) * R * 0.3f + R * 0.05f,
               std::sin(a) * R * 0.3f + R * 0.05f},
              p::kDarkSteel);
    }
    return b.Build();
}

MeshPtr GuardMesh(float R, float w, bool rear) {
    SolidBuilder b;
    const float ri = R + 0.08f, ro = ri + 0.05f, hx = w * 0.5f + 0.05f;
    // From low at the front round over the top to low at the back (angle from +Z to +Y).
    const float a0 = glm::radians(rear ? 35.0f : 20.0f), a1 = glm::radians(rear ? 170.0f : 160.0f);
    const int n = 7;
    auto pt = [](float x, float r, float a) {
        return glm::vec3(x, r * std::sin(a), r * std::cos(a));
    };
    const glm::vec4 color = p::Shade(p::kTyre, 0.08f);
    for (int i = 0; i < n; ++i) {
        // Neighbouring segments share an edge angle, so the arch has no gaps. A front guard spans
        // 140 degrees in seven steps of 20.
        const float a = a0 + (a1 - a0) * i / n, c = a0 + (a1 - a0) * (i + 1) / n;
        b.Hexa({pt(-hx, ri, a), pt(hx, ri, a), pt(hx, ri, c), pt(-hx, ri, c), pt(-hx, ro, a),
                pt(hx, ro, a), pt(hx, ro, c), pt(-hx, ro, c)},
               color);
    }
    if (rear) {
        // The flap hangs from the arch's rear end. At R 0.5 that end is at y 0.10, z -0.57, and
        // the flap runs down to y -0.3.
        const glm::vec3 end = pt(0.0f, ri, a1);
        b.Box({-hx, -R * 0.6f, end.z - 0.06f}, {hx, end.y, end.z - 0.025f}, color);
    }
    return b.Build();
}

}  // namespace gh
