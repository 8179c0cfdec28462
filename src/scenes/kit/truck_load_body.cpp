/*
 * Adds the load-carrying part of a truck to two mesh builders. LoadBody picks a routine by body
 * type, and those routines share helpers for floors, walls and the headboard. Everything is placed
 * from TruckDims: lengthwise between zr and deckFront, and upwards from the deck at yb1. Painted
 * panels are given plain grey tones, while most of the trim takes palette colours.
 */
#include <algorithm>
#include <cmath>

#include "game/content/palette.h"
#include "scenes/kit/solid_builder.h"
#include "scenes/kit/truck_dims.h"
#include "scenes/kit/truck_model_parts.h"
#include "scenes/kit/truck_style.h"

namespace gh {
namespace {

namespace p = palette;
constexpr glm::vec4 Tone(float k) {
    return {k, k, k, 1.0f};
}

// Evenly spaced positions from a to b, about `step` apart, both ends included.
template <class Fn>
void Every(float a, float b, float step, Fn&& fn) {
    // The step is rounded so that a whole number of gaps fits: 0 to 1 with a step of 0.3 gives 3
    // gaps and calls at 0, 0.33, 0.67 and 1. A range shorter than the step still gets one gap, so
    // both ends are visited and the division below is never by zero.
    const int n = std::max(1, static_cast<int>(std::lround((b - a) / step)));
    for (int i = 0; i <= n; ++i) fn(a + (b - a) * i / n);
}

// A floor over the deck: steel for beds and boxes, planks for flatbeds.
void SteelFloor(const TruckDims& d, float inset, SolidBuilder& trim) {
    // The sheet rises 4 mm above the deck so that the two surfaces do not share a plane and
    // flicker. Callers pass their wall thickness as `inset`, which ends the floor at the walls'
    // inner faces.
    trim.Box({-d.hw + inset, d.yb1 - 0.01f, d.zr + inset},
             {d.hw - inset, d.yb1 + 0.004f, d.deckFront - inset}, Tone(0.3f));
    // The ribs start at the sheet's top and stand 8 mm above it.
    Every(-d.hw + inset + 0.15f, d.hw - inset - 0.15f, 0.3f, [&](float x) {
        trim.Box({x - 0.03f, d.yb1 + 0.004f, d.zr + inset},
                 {x + 0.03f, d.yb1 + 0.012f, d.deckFront - inset}, Tone(0.42f));
    });
}

void Planks(const TruckDims& d, SolidBuilder& trim) {
    const int n = 7;
    // Each board gives up 8 mm on both edges, leaving 16 mm grooves between neighbours; alternate
    // boards are darker so that they read apart.
    for (int i = 0; i < n; ++i) {
        const float x0 = -d.hw + 2.0f * d.hw * i / n, x1 = -d.hw + 2.0f * d.hw * (i + 1) / n;
        trim.Box({x0 + 0.008f, d.yb1 - 0.03f, d.zr + 0.02f},
                 {x1 - 0.008f, d.yb1 + 0.006f, d.deckFront},
                 i % 2 ? p::kWood : p::Shade(p::kWood, -0.12f));
    }
    // Edge rails reach 2 cm outside the deck and 5 cm inside it, mirrored by hand because the two
    // distances differ.
    for (float side : {-1.0f, 1.0f})
        trim.Box({side > 0 ? d.hw - 0.05f : -d.hw - 0.02f, d.yb1 - 0.14f, d.zr},
                 {side > 0 ? d.hw + 0.02f : -d.hw + 0.05f, d.yb1 + 0.01f, d.deckFront},
                 p::kDarkSteel);
}

// Ladder-frame board between the cab and the load, taller than the cab's back.
void Headboard(const TruckDims& d, float height, SolidBuilder& trim) {
    const float z0 = d.deckFront - 0.08f, z1 = d.deckFront;
    const float top = d.yb1 + height;
    for (float side : {-1.0f, 1.0f})
        trim.Box({side * (d.hw - 0.05f) - 0.05f, d.yb1, z0},
                 {side * (d.hw - 0.05f) + 0.05f, top, z1}, p::kDarkSteel);
    trim.Box({-d.hw, top - 0.08f, z0}, {d.hw, top, z1}, p::kDarkSteel);
    // Rungs keep clear of the deck and the top beam. For a height of 0.95 they run from 0.12 to
    // 0.79 above the deck: five rungs about 0.17 apart.
    Every(d.yb1 + 0.12f, top - 0.16f, 0.16f, [&](float y) {
        trim.Box({-d.hw + 0.08f, y - 0.02f, z0 + 0.02f}, {d.hw - 0.08f, y + 0.02f, z1 - 0.02f},
                 p::kSteel);
    });
}

// Walls of `height` round the deck; `front` and `rear` walls when asked for.
void Walls(const TruckDims& d, float height, float t, bool front, bool rear, SolidBuilder& b,
           const glm::vec4& tone) {
    // The side walls run the full length and the end walls fit between them, so the corners do not
    // overlap. The walls start 2 cm below the deck to leave no slit at their foot.
    const float top = d.yb1 + height;
    for (float side : {-1.0f, 1.0f}) {
        const float x0 = side > 0 ? d.hw - t : -d.hw, x1 = side > 0 ? d.hw : -d.hw + t;
        b.Box({x0, d.yb1 - 0.02f, d.zr}, {x1, top, d.deckFront}, tone);
    }
    if (front)
        b.Box({-d.hw + t, d.yb1 - 0.02f, d.deckFront - t}, {d.hw - t, top, d.deckFront}, tone);
    if (rear)
        b.Box({-d.hw + t, d.yb1 - 0.02f, d.zr}, {d.hw - t, top - 0.02f, d.zr + t},
              glm::vec4(glm::vec3(tone) * 0.93f, 1.0f));
}

void PickupBed(const TruckDims& d, SolidBuilder& paint, SolidBuilder& trim) {
    // The walls grow with the chassis: one 0.4 deep gives 0.22 + 0.1 = 0.32.
    const float h = 0.22f + 0.25f * (d.yb1 - d.yb0);
    Walls(d, h, 0.07f, true, true, paint, Tone(1.0f));
    for (float side : {-1.0f, 1.0f})
        trim.Box({side * d.hw - 0.045f, d.yb1 + h, d.zr},
                 {side * d.hw + 0.045f, d.yb1 + h + 0.035f, d.deckFront}, p::kDarkSteel);
    SteelFloor(d, 0.07f, trim);
}

void Dropside(const TruckDims& d, SolidBuilder& paint, SolidBuilder& trim) {
    const float h = 0.5f;
    // No front wall is asked for, because the headboard below closes that end.
    Walls(d, h, 0.06f, false, true, paint, Tone(0.95f));
    for (float side : {-1.0f, 1.0f}) {
        // Posts are centred on the wall's outer face, so half of each shows outside. A 3 m deck
        // spans 2.84 between the end posts and gets five of them.
        Every(d.zr + 0.08f, d.deckFront - 0.08f, 0.7f, [&](float z) {
            trim.Box({side * d.hw - 0.02f, d.yb1, z - 0.035f},
                     {side * d.hw + 0.02f, d.yb1 + h, z + 0.035f}, p::kSteel);
        });
        trim.Box({side * d.hw - 0.025f, d.yb1 - 0.03f, d.zr},
                 {side * d.hw + 0.025f, d.yb1 + 0.04f, d.deckFront}, p::kDarkSteel);
    }
    Headboard(d, h + 0.45f, trim);
    SteelFloor(d, 0.06f, trim);
}

void Flatbed(const TruckDims& d, bool stakes, SolidBuilder& trim) {
    Planks(d, trim);
    Headboard(d, 0.75f * (d.cy1 - d.yb1), trim);
    // One loop serves both kinds: tall wooden stakes, or short steel stubs 16 cm high.
    const float h = stakes ? 0.95f : 0.16f;
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (d.hw - 0.02f);
        // The last post stops 25 cm short of the deck's front, which keeps it clear of the
        // headboard's 8 cm.
        Every(d.zr + 0.1f, d.deckFront - 0.25f, 1.0f, [&](float z) {
            trim.Box({x - 0.045f, d.yb1 - 0.12f, z - 0.045f}, {x + 0.045f, d.yb1 + h, z + 0.045f},
                     stakes ? p::kTrunk : p::kDarkSteel);
        });
        // The rails are set at shares of the stake height, 0.475 and 0.874 above the deck, so the
        // upper one ends just below the stake tops.
        if (stakes)
            for (float k : {0.5f, 0.92f})
                trim.Box({x - 0.03f, d.yb1 + h * k - 0.05f, d.zr + 0.05f},
                         {x + 0.03f, d.yb1 + h * k + 0.05f, d.deckFront - 0.1f}, p::kWood);
    }
}

void Tipper(const TruckDims& d, SolidBuilder& paint, SolidBuilder& trim) {
    const float h = 0.75f + 0.15f * (d.yb1 - d.yb0);
    const float t = 0.08f;
    // The front is left out here, since the taller shield plate below stands in its place.
    Walls(d, h, t, false, true, paint, Tone(1.0f));
    paint.Box({-d.hw + t, d.yb1 - 0.01f, d.zr + t}, {d.hw - t, d.yb1 + 0.004f, d.deckFront},
              Tone(0.55f));
    // Front wall with a shield reaching over the cab roof.
    const float shield = std::max(d.yb1 + h + 0.25f, d.cy1 + 0.08f);
    paint.Box({-d.hw, d.yb1 - 0.02f, d.deckFront - 0.1f}, {d.hw, shield, d.deckFront}, Tone(0.92f));
    // The shield is at least 8 cm above the cab roof and this canopy is 8 cm thick, so its
    // underside does not cut into the roof. It reaches at most 0.7 forward, and stops 10 cm behind
    // the windscreen's top edge.
    paint.Box({-d.hw + 0.06f, shield - 0.08f, d.deckFront - 0.1f},
              {d.hw - 0.06f, shield, std::min(d.deckFront + 0.7f, d.screenTop - 0.1f)},
              Tone(0.85f));
    for (float side : {-1.0f, 1.0f}) {
        paint.Box({side * d.hw - 0.05f, d.yb1 + h - 0.08f, d.zr},
                  {side * d.hw + 0.05f, d.yb1 + h, d.deckFront}, Tone(0.8f));
        Every(d.zr + 0.3f, d.deckFront - 0.3f, 0.8f, [&](float z) {
            paint.Box({side * d.hw - 0.04f, d.yb1, z - 0.05f},
                      {side * d.hw + 0.04f, d.yb1 + h, z + 0.05f}, Tone(0.8f));
        });
    }
    trim.Rod({-d.hw, d.yb1 + h, d.zr + 0.02f}, {d.hw, d.yb1 + h, d.zr + 0.02f}, 0.035f, 6,
             p::kDarkSteel);
}

void BoxBody(const TruckDims& d, const TruckStyle& st, SolidBuilder& paint, SolidBuilder& trim) {
    // Measured from the deck so that the top always comes out 20 cm above the cab roof.
    const float h = d.cy1 - d.yb1 + 0.2f;
    const float top = d.yb1 + h, t = 0.05f;
    Walls(d, h, t, true, false, paint, Tone(0.97f));
    // Corner posts, rails and a rear door frame left open for loading.
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (d.hw - 0.04f);
        for (float z : {d.zr + 0.05f, d.deckFront - 0.05f})
            trim.Box({x - 0.06f, d.yb1 - 0.05f, z - 0.06f}, {x + 0.06f, top + 0.02f, z + 0.06f},
                     p::kSteel);
        trim.Box({side * d.hw - 0.03f, top - 0.07f, d.zr},
                 {side * d.hw + 0.03f, top + 0.02f, d.deckFront}, p::kSteel);
        trim.Box({side * d.hw - 0.03f, d.yb1 - 0.06f, d.zr},
                 {side * d.hw + 0.03f, d.yb1 + 0.05f, d.deckFront}, p::kDarkSteel);
        if (st.stripeOn) {
            // The band begins 12 cm from each end, just past the corner posts, which reach 11 cm
            // in. Decal turns it outwards, so the same corner order serves both sides.
            const float y0 = d.yb1 + h * 0.45f, y1 = y0 + 0.16f;
            const float xs = side * (d.hw + 0.004f);
            trim.Decal({xs, y0, d.zr + 0.12f}, {xs, y0, d.deckFront - 0.12f},
                       {xs, y1, d.deckFront - 0.12f}, {xs, y1, d.zr + 0.12f}, {side, 0, 0},
                       {0.0f, 0.0f}, 0.002f, st.stripe);
        }
    }
    trim.Box({-d.hw, top - 0.22f, d.zr - 0.02f}, {d.hw, top + 0.02f, d.zr + 0.08f}, p::kSteel);
    SteelFloor(d, t, trim);
}

}  // namespace

void LoadBody(const TruckDims& d, const TruckStyle& style, SolidBuilder& paint,
              SolidBuilder& trim) {
    // A body value outside these cases adds nothing, leaving the bare chassis deck.
    switch (style.body) {
        case TruckBody::PickupBed:
            PickupBed(d, paint, trim);
            break;
        case TruckBody::Dropside:
            Dropside(d, paint, trim);
            break;
        case TruckBody::Flatbed:
            Flatbed(d, false, trim);
            break;
        case TruckBody::StakeBed:
            Flatbed(d, true, trim);
            break;
        case TruckBody::Tipper:
            Tipper(d, paint, trim);
            break;
        case TruckBody::BoxBody:
            BoxBody(d, style, paint, trim);
            break;
    }
}

}  // namespace gh
