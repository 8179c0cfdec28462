#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/content/palette.h"
#include "scenes/kit/solid_builder.h"
#include "scenes/kit/truck_dims.h"
#include "scenes/kit/truck_model_parts.h"
#include "scenes/kit/truck_style.h"

namespace gh {
namespace {

namespace p = palette;

// The cab's trim colours, shared by the trucks of a kind: pickups are trimmed in warm tan,
// the flat and stake beds in work grey with orange, the tippers in charcoal with yellow,
// the box bodies in blue-grey.
struct CabColours {
    glm::vec4 dash, top, accent;
};

CabColours ColoursFor(TruckBody body) {
    switch (body) {
        case TruckBody::PickupBed:
            return {p::Rgb(120, 96, 72), p::Rgb(70, 58, 48), p::kChrome};
        case TruckBody::Dropside:
        case TruckBody::Flatbed:
        case TruckBody::StakeBed:
            return {p::Rgb(92, 94, 98), p::Rgb(52, 54, 58), p::kWarningOrange};
        case TruckBody::Tipper:
            return {p::Rgb(64, 64, 68), p::Rgb(38, 38, 42), p::kCraneYellow};
        case TruckBody::BoxBody:
            return {p::Rgb(84, 96, 112), p::Rgb(48, 54, 64), p::kPaintWhite};
    }
    return {p::kDarkSteel, p::kDarkSteel, p::kChrome};
}

MeshPtr SteeringWheel(float r, const glm::vec4& rim, const glm::vec4& hub, const glm::vec4& spoke) {
    SolidBuilder b;
    const int n = 14;
    auto at = [&](int i, float radius) {
        const float a = glm::two_pi<float>() * i / n;
        return glm::vec3(std::cos(a) * radius, std::sin(a) * radius, 0.0f);
    };
    for (int i = 0; i < n; ++i) b.Rod(at(i, r), at(i + 1, r), 0.017f, 5, rim);
    // Three pale spokes, two rising to the rim's upper half and one down the middle: the cab
    // view sees the top of the wheel, so the turn reads there at a glance.
    for (float deg : {20.0f, 160.0f, 270.0f}) {
        const float a = glm::radians(deg);
        b.Rod({0, 0, 0}, {std::cos(a) * r, std::sin(a) * r, 0.0f}, 0.013f, 4, spoke);
    }
    b.AddCylinder({0, 0, 0.0f}, r * 0.28f, 0.05f, 10, hub, hub);
    b.Box({-0.018f, r - 0.03f, -0.026f}, {0.018f, r + 0.03f, 0.0f}, p::kWarningOrange);
    return b.Build();
}

// A gauge centred on `c` facing -Z: a rim on the trim, and on `face` (drawn lit from
// behind) a pale dial with ticks.
void Dial(SolidBuilder& b, SolidBuilder& face, const glm::vec3& c, float r, const glm::vec4& rim) {
    const glm::mat4 faceBack = glm::translate(glm::mat4(1.0f), c) *
                               glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), {1, 0, 0});
    b.setTransform(faceBack);
    b.AddCylinder({0, 0.012f, 0}, r * 1.12f, 0.024f, 14, rim, rim);
    b.setTransform(glm::mat4(1.0f));
    face.setTransform(faceBack);
    face.AddCylinder({0, -0.002f, 0}, r, 0.006f, 14, p::Rgb(236, 232, 220), p::Rgb(236, 232, 220));
    face.setTransform(glm::mat4(1.0f));
    b.setTransform(glm::translate(glm::mat4(1.0f), c));
    for (int i = 0; i <= 6; ++i) {
        const float a = glm::radians(225.0f - 45.0f * i);
        const glm::vec3 dir(std::cos(a), std::sin(a), 0.0f);
        b.Rod(dir * (r * 0.72f) + glm::vec3(0, 0, -0.007f),
              dir * (r * 0.92f) + glm::vec3(0, 0, -0.007f), 0.004f, 3,
              i == 6 ? p::kLampOn : p::kTyre);
    }
    b.setTransform(glm::mat4(1.0f));
}

}  // namespace

CabInterior BuildCabInterior(const TruckDims& d, const TruckStyle& style, const glm::vec3& eye) {
    const CabColours col = ColoursFor(style.body);
    SolidBuilder b, faces;
    CabInterior out;
    const float tw = d.cw - 0.1f, rz = d.cz0 + 0.06f;
    // The dash runs under the windscreen from side to side; its top is the belt line.
    const float dashBack = std::max(d.cz1 - 0.34f, eye.z + 0.3f), dashTop = d.cabBelt + 0.01f;
    b.Box({-d.cw + 0.04f, d.cy0 + 0.04f, dashBack}, {d.cw - 0.04f, dashTop, d.cz1 - 0.02f},
          col.dash);
    b.Box({-d.cw + 0.04f, dashTop, dashBack + 0.05f},
          {d.cw - 0.04f, dashTop + 0.015f, d.cz1 - 0.04f}, col.top);
    // A hooded binnacle over the dials in front of the driver.
    const float bz0 = dashBack + 0.06f, bz1 = dashBack + 0.22f, by1 = dashTop + 0.09f;
    b.Box({eye.x - 0.17f, dashTop - 0.02f, bz0}, {eye.x + 0.17f, by1, bz1}, col.top);
    const float dialY = dashTop + 0.042f, dialR = 0.036f;
    out.speedDial = {eye.x - 0.06f, dialY, bz0 - 0.001f};
    Dial(b, faces, out.speedDial, dialR, col.accent);
    Dial(b, faces, {eye.x + 0.065f, dialY, bz0 - 0.001f}, dialR * 0.8f, col.accent);
    // A mat over the floor, which hides the chassis where it runs on under the cab.
    const float floorY = std::max(d.cy0, d.yb1) + 0.01f;
    b.Box({-d.cw + 0.04f, floorY, eye.z - 0.5f}, {d.cw - 0.04f, floorY + 0.02f, dashBack},
          p::kTyre);
    // A centre stack of switches, and the windscreen's frame: pillars, header and sill.
    b.Box({-0.14f, d.cy0 + 0.3f * d.ch, dashBack - 0.04f}, {0.14f, dashTop - 0.02f, dashBack},
          col.top);
    for (int i = 0; i < 4; ++i)
        b.Box({-0.11f + 0.06f * i, dashTop - 0.07f, dashBack - 0.045f},
              {-0.075f + 0.06f * i, dashTop - 0.045f, dashBack - 0.04f},
              i == 0 ? col.accent : p::kChrome);
    const glm::vec3 sillL{-d.cw + 0.02f, d.cabBelt, d.cz1 - 0.03f},
        sillR{d.cw - 0.02f, d.cabBelt, d.cz1 - 0.03f},
        headL{-tw + 0.02f, d.cy1 - 0.02f, d.screenTop},
        headR{tw - 0.02f, d.cy1 - 0.02f, d.screenTop};
    b.Rod(sillL, headL, 0.035f, 6, col.top);
    b.Rod(sillR, headR, 0.035f, 6, col.top);
    b.Rod(headL, headR, 0.025f, 6, col.top);
    b.Rod({-d.cw + 0.02f, d.cy1 - 0.02f, rz}, headL, 0.025f, 6, col.top);
    b.Rod({d.cw - 0.02f, d.cy1 - 0.02f, rz}, headR, 0.025f, 6, col.top);
    // The mirror inside the windscreen: a dark frame round pale glass that gives back sky.
    const glm::vec3 mirror{0.0f, d.cy1 - 0.1f, d.screenTop - 0.05f};
    b.Rod(mirror + glm::vec3(0, 0.02f, 0), {0.0f, d.cy1 - 0.02f, d.screenTop - 0.02f}, 0.008f, 4,
          p::kTyre);
    b.Box(mirror - glm::vec3(0.1f, 0.026f, 0.012f), mirror + glm::vec3(0.1f, 0.026f, 0.012f),
          p::kTyre);
    b.Box(mirror - glm::vec3(0.088f, 0.018f, 0.015f), mirror + glm::vec3(0.088f, 0.018f, -0.011f),
          p::Rgb(176, 204, 226));
    // The glass of the door mirrors, facing back towards the cab.
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 m{side * (d.cw + 0.2f), d.cabBelt + 0.14f, d.cz1 - 0.14f};
        b.Box(m + glm::vec3(-0.03f, -0.11f, -0.085f), m + glm::vec3(0.03f, 0.13f, -0.08f),
              p::Rgb(176, 204, 226));
    }
    out.dashboard = b.Build();
    out.dials = faces.Build();

    // The wheel stands at the driver, leaning back: upright behind a bonnet, flatter in a
    // cab over the engine.
    out.wheelHub = {eye.x, eye.y - 0.3f, eye.z + 0.42f};
    out.wheelTilt = glm::radians(d.hooded ? 28.0f : 42.0f);
    out.steeringWheel = SteeringWheel(0.19f, p::Rgb(30, 30, 34), col.top, p::kChrome);
    SolidBuilder needle;
    needle.Box({-0.004f, -0.008f, -0.012f}, {0.004f, dialR * 0.85f, -0.008f}, p::kLampOn);
    out.needle = needle.Build();
    return out;
}

}  // namespace gh
