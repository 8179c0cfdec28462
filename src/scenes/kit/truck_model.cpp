/*
 * Assembles the meshes of a truck from its table entry and its style. BuildTruckMeshes reads the
 * extents into one TruckDims and hands the same few builders to one part routine after another,
 * each adding its solids in the truck frame; the builders become meshes once the last part is in.
 * TruckModel sits on top and keeps one shared result per truck number, built on first request
 * under a lock.
 */
#include "scenes/kit/truck_model.h"

#include <array>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <mutex>

#include "game/content/palette.h"
#include "game/vehicle/truck_table.h"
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

// Chassis: a painted slab on top, painted skirts between the wheel arches, painted ends,
// and a dark core that shows inside the arches.
void Hull(const TruckDims& d, SolidBuilder& paint, SolidBuilder& trim) {
    // The painted slab starts at the arch tops. Below it the sides are filled only between the
    // arches, and the narrower core keeps the wheels' space open.
    paint.Box({-d.hw, d.archTop, d.zr}, {d.hw, d.yb1, d.zf}, Tone(1.0f));
    trim.Box({-d.inner, d.yb0, d.zr + 0.12f}, {d.inner, d.archTop, d.zf - 0.12f}, p::kDarkSteel);
    paint.Box({-d.hw, d.yb0, d.zf - 0.12f}, {d.hw, d.archTop, d.zf}, Tone(0.86f));
    paint.Box({-d.hw, d.yb0, d.zr}, {d.hw, d.archTop, d.zr + 0.12f}, Tone(0.86f));
    // Edges of the rear arch, then of the front one. The skirts fill the three stretches around
    // them: with axles at -1 and 1.5 and archHalf 0.5, the middle one runs from -0.5 to 1.
    const float cuts[] = {d.zR - d.archHalf, d.zR + d.archHalf, d.zF - d.archHalf,
                          d.zF + d.archHalf};
    const float from[] = {d.zr + 0.12f, cuts[1], cuts[3]};
    const float to[] = {cuts[0], cuts[2], d.zf - 0.12f};
    for (float side : {-1.0f, 1.0f}) {
        const float x0 = side * d.inner, x1 = side * d.hw;
        // An arch that reaches into an end panel leaves a stretch with `to` at or before `from`.
        // It has to be skipped, because Box takes the absolute size and would draw the reversed
        // stretch across the arch.
        for (int i = 0; i < 3; ++i)
            if (to[i] > from[i])
                paint.Box({std::min(x0, x1), d.yb0, from[i]}, {std::max(x0, x1), d.archTop, to[i]},
                          Tone(0.86f));
    }
}

// A belt line along both sides of the chassis.
void Stripe(const TruckDims& d, const TruckStyle& st, SolidBuilder& trim) {
    if (!st.stripeOn) return;
    // TruckDims keeps archTop at least 10 cm below the deck, so the band comes out between 6.5 and
    // 7 cm tall; the cap holds it 1.5 cm under the deck's edge.
    const float y0 = d.archTop + 0.02f, y1 = std::min(d.archTop + 0.09f, d.yb1 - 0.015f);
    if (y1 <= y0) return;
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * d.hw;
        trim.Decal({x, y0, d.zr}, {x, y0, d.zf}, {x, y1, d.zf}, {x, y1, d.zr}, {side, 0, 0},
                   {0.01f, 0.0f}, 0.006f, st.stripe);
        // And across the cab, below the windows.
        const float c = side * d.cw, cy0 = d.cy0 + 0.3f * d.ch, cy1 = d.cy0 + 0.36f * d.ch;
        trim.Decal({c, cy0, d.cz0}, {c, cy0, d.cz1}, {c, cy1, d.cz1}, {c, cy1, d.cz0}, {side, 0, 0},
                   {0.0f, 0.0f}, 0.006f, st.stripe);
    }
}

// A straight box up to the belt line carries a tapered upper part. The windows are decals on that
// part's own corners, so they follow when its shape changes.
void Cab(const TruckDims& d, const TruckStyle& st, SolidBuilder& paint, SolidBuilder& trim) {
    // No top face: the upper cab stands on it, and from the driver's seat it would cover
    // the dashboard.
    paint.AddBox({0.0f, 0.5f * (d.cy0 + d.cabBelt), 0.5f * (d.cz0 + d.cz1)},
                 {2.0f * d.cw, d.cabBelt - d.cy0, d.cz1 - d.cz0}, Tone(1.0f),
                 MeshBuilder::kAllFaces & ~MeshBuilder::kPosY);
    // The roof is 10 cm narrower on each side than the belt. BuildCabInterior works out the same
    // two values for its window frame, so change them together.
    const float tw = d.cw - 0.1f, rz = d.cz0 + 0.06f;
    // Corners 0 to 3 go round the belt line from the rear at -x: rear -x, rear +x, front +x, front
    // -x. Corners 4 to 7 lie above them in the same order, and the decals below index into this.
    const std::array<glm::vec3, 8> upper{
        glm::vec3{-d.cw, d.cabBelt, d.cz0}, {d.cw, d.cabBelt, d.cz0}, {d.cw, d.cabBelt, d.cz1},
        {-d.cw, d.cabBelt, d.cz1},          {-tw, d.cy1, rz},         {tw, d.cy1, rz},
        {tw, d.cy1, d.screenTop},           {-tw, d.cy1, d.screenTop}};
    paint.Hexa(upper, Tone(1.0f));
    // The direction given is only a hint that the windscreen faces up and forwards; Decal takes
    // the true normal from the corners.
    trim.Decal(upper[3], upper[2], upper[6], upper[7], {0.0f, 0.5f, 1.0f}, {0.07f, 0.1f}, 0.012f,
               p::kGlass);
    trim.Decal(upper[0], upper[1], upper[5], upper[4], {0, 0, -1}, {0.14f, 0.16f}, 0.012f,
               p::kGlass);
    for (float side : {-1.0f, 1.0f}) {
        // Rear bottom, front bottom, front top and rear top of this side's window: 0, 3, 7, 4 at
        // -x and 1, 2, 6, 5 at +x.
        const int a = side < 0 ? 0 : 1, b = side < 0 ? 3 : 2, c = side < 0 ? 7 : 6,
                  e = side < 0 ? 4 : 5;
        trim.Decal(upper[a], upper[b], upper[c], upper[e], {side, 0, 0}, {0.08f, 0.14f}, 0.012f,
                   p::kGlass);
        // Door handle, mirror on its arm.
        trim.Box({side * d.cw - 0.02f, d.cabBelt - 0.16f, d.cz0 + 0.25f},
                 {side * d.cw + 0.02f, d.cabBelt - 0.11f, d.cz0 + 0.45f}, p::kChrome);
        const glm::vec3 mount{side * d.cw, d.cabBelt + 0.02f, d.cz1 - 0.12f};
        const glm::vec3 mirror{side * (d.cw + 0.2f), d.cabBelt + 0.14f, d.cz1 - 0.14f};
        trim.Rod(mount, mirror, 0.02f, 5, p::kDarkSteel);
        trim.Box(mirror + glm::vec3(-0.04f, -0.13f, -0.08f),
                 mirror + glm::vec3(0.04f, 0.15f, 0.02f), p::kDarkSteel);
    }
    if (st.sunVisor)
        paint.Box({-tw + 0.02f, d.cy1 - 0.03f, d.screenTop - 0.02f},
                  {tw - 0.02f, d.cy1 + 0.02f, d.screenTop + 0.28f}, Tone(0.8f));
    if (st.roofLights) {
        const float z0 = d.screenTop - 0.3f;
        trim.Box({-tw * 0.75f, d.cy1, z0}, {tw * 0.75f, d.cy1 + 0.1f, z0 + 0.16f}, p::kDarkSteel);
        for (int i = 0; i < 4; ++i) {
            // Four lamps spread evenly over the middle 60% of the roof's width: with tw = 0.9 they
            // stand at -0.54, -0.18, 0.18 and 0.54.
            const float x = -tw * 0.6f + tw * 1.2f * (i / 3.0f);
            trim.Box({x - 0.07f, d.cy1 + 0.015f, z0 + 0.16f},
                     {x + 0.07f, d.cy1 + 0.085f, z0 + 0.19f}, p::kHeadlight);
        }
    }
    if (st.roofRack) {
        const float y = d.cy1 + 0.12f, z0 = rz + 0.08f, z1 = d.screenTop - 0.08f;
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * (tw - 0.1f);
            trim.Rod({x, y, z0}, {x, y, z1}, 0.025f, 6, p::kDarkSteel);
            trim.Rod({x, d.cy1, z0}, {x, y, z0}, 0.02f, 5, p::kDarkSteel);
            trim.Rod({x, d.cy1, z1}, {x, y, z1}, 0.02f, 5, p::kDarkSteel);
        }
        for (int i = 0; i < 3; ++i) {
            // The cross bars lie at 15%, 50% and 85% of the rack's length.
            const float z = z0 + (z1 - z0) * (0.15f + 0.35f * i);
            trim.Rod({-(tw - 0.1f), y, z}, {tw - 0.1f, y, z}, 0.02f, 5, p::kDarkSteel);
        }
    }
    if (st.beacon) {
        // Clear of a spare wheel lying on the roof.
        const glm::vec3 at{0.0f, d.cy1, st.spareWheel ? d.screenTop - 0.15f : rz + 0.3f};
        trim.AddCylinder(at + glm::vec3(0, 0.03f, 0), 0.11f, 0.06f, 8, p::kDarkSteel,
                         p::kDarkSteel);
        trim.AddCylinder(at + glm::vec3(0, 0.13f, 0), 0.08f, 0.14f, 8, p::kWarningOrange,
                         p::kWarningOrange);
    }
    if (st.exhaustStacks)
        for (float side : {-1.0f, 1.0f}) {
            // The stacks stand 10 cm behind the cab and end 55 cm above its roof. The exhaust
            // point in BuildTruckMeshes repeats these offsets and must move with them.
            const float x = side * (d.cw - 0.12f), z = d.cz0 - 0.1f;
            trim.Rod({x, d.yb1, z}, {x, d.cy1 + 0.45f, z}, 0.07f, 8, p::kChrome);
            trim.Rod({x, d.cy1 + 0.45f, z}, {x, d.cy1 + 0.55f, z}, 0.075f, 8, p::kDarkSteel);
        }
}

// Bonnet or flat cab front, with the grille, headlights and bumpers.
void Front(const TruckDims& d, const TruckStyle& st, SolidBuilder& paint, SolidBuilder& trim) {
    // Each branch below sets where the face stands, how high the grille and lamps sit and how wide
    // the face is, so that the bars and headlights after it are drawn by the same code for both
    // kinds of cab.
    float faceZ, grille0, grille1, lampY;
    float faceHalf;
    if (d.hooded) {
        // The bonnet rises 30% of the way from the deck to the cab roof: with the deck at 1.0 and
        // the roof at 2.0 its top is at 1.3, falling 7 cm towards the nose.
        const float top = d.yb1 + 0.3f * (d.cy1 - d.yb1);
        const float hx = d.hw - 0.05f, tx = d.hw - 0.12f, zEnd = d.zf - 0.02f;
        paint.Hexa({glm::vec3{-hx, d.yb1, d.cz1},
                    {hx, d.yb1, d.cz1},
                    {hx, d.yb1, zEnd},
                    {-hx, d.yb1, zEnd},
                    {-tx, top, d.cz1},
                    {tx, top, d.cz1},
                    {tx, top - 0.07f, zEnd - 0.08f},
                    {-tx, top - 0.07f, zEnd - 0.08f}},
                   Tone(1.0f));
        faceZ = zEnd;
        grille0 = d.yb1 - 0.05f;
        grille1 = top - 0.1f;
        lampY = d.yb1 - 0.12f;
        faceHalf = d.hw;
        trim.Box({-hx * 0.62f, grille0, faceZ - 0.02f}, {hx * 0.62f, grille1, faceZ + 0.02f},
                 p::kDarkSteel);
    } else {
        faceZ = d.cz1;
        grille0 = d.cy0 + 0.08f;
        grille1 = d.cy0 + 0.36f * d.ch;
        lampY = d.cy0 + 0.1f;
        faceHalf = d.cw;
        trim.Box({-d.cw * 0.6f, grille0, faceZ - 0.02f}, {d.cw * 0.6f, grille1, faceZ + 0.025f},
                 p::kDarkSteel);
    }
    // Grille bars.
    for (int i = 1; i < 4; ++i) {
        // The bars divide the grille into quarters: from 0.8 to 1.2 they lie at 0.9, 1.0 and 1.1.
        const float y = grille0 + (grille1 - grille0) * i / 4.0f;
        trim.Box({-faceHalf * 0.58f, y - 0.012f, faceZ + 0.02f},
                 {faceHalf * 0.58f, y + 0.012f, faceZ + 0.035f}, p::kSteel);
    }
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (faceHalf - 0.2f);
        trim.Box({x - 0.14f, lampY - 0.07f, faceZ - 0.02f},
                 {x + 0.14f, lampY + 0.07f, faceZ + 0.03f}, p::kHeadlight);
    }
    // The bumper hangs on frontZ, the foremost of body and cab, so a cab that overhangs the
    // chassis does not swallow it.
    trim.Box({-d.hw - 0.03f, d.yb0 - 0.04f, d.frontZ},
             {d.hw + 0.03f, d.yb0 + 0.24f, d.frontZ + 0.15f}, p::kDarkSteel);
    trim.Box({-d.hw + 0.04f, d.yb0 - 0.06f, d.zr - 0.1f}, {d.hw - 0.04f, d.yb0 + 0.1f, d.zr},
             p::kDarkSteel);
    trim.Box({-0.22f, d.yb0 + 0.12f, d.zr - 0.015f}, {0.22f, d.yb0 + 0.3f, d.zr}, p::kPaintWhite);
    if (st.bullBar) {
        // The bar stands 28 cm ahead of the front, 13 cm clear of the bumper's face, and its arms
        // start 1 cm inside the bumper so that no gap shows.
        const float z = d.frontZ + 0.28f, top = d.hooded ? d.yb1 + 0.1f : d.cy0 + 0.3f * d.ch;
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * d.hw * 0.42f;
            trim.Rod({x, d.yb0 + 0.05f, d.frontZ + 0.14f}, {x, d.yb0 + 0.05f, z}, 0.035f, 6,
                     p::kDarkSteel);
            trim.Rod({x, d.yb0 + 0.05f, z}, {x, top, z}, 0.04f, 6, p::kDarkSteel);
        }
        for (float y : {d.yb0 + 0.35f, top})
            trim.Rod({-d.hw * 0.55f, y, z}, {d.hw * 0.55f, y, z}, 0.04f, 6, p::kDarkSteel);
    }
}

// The rear lamps go into a builder of their own and so become a separate mesh, while the orange
// blocks beside them stay in the trim, 3 cm further in.
void Lamps(const TruckDims& d, SolidBuilder& lamps, SolidBuilder& trim) {
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (d.hw - 0.2f);
        lamps.Box({x - 0.13f, d.yb0 + 0.16f, d.zr - 0.03f},
                  {x + 0.13f, d.yb0 + 0.32f, d.zr + 0.01f}, Tone(1.0f));
        const float ax = x - side * 0.22f;
        trim.Box({ax - 0.06f, d.yb0 + 0.18f, d.zr - 0.025f},
                 {ax + 0.06f, d.yb0 + 0.3f, d.zr + 0.01f}, p::kWarningOrange);
    }
}

}  // namespace

// The order matters in places: the eye point is needed by the cab interior, the wheel mesh by the
// spare, and both `paint` and `trim` go on growing until they are built near the end.
TruckMeshes BuildTruckMeshes(const TruckSpec& truckSpec, const TruckStyle& style) {
    const TruckDims d(truckSpec);
    SolidBuilder paint, trim, lamps;
    TruckMeshes out;
    // The seat is off centre towards -x by 22% of the cab's full width: a cab 2.0 wide puts the
    // eye at x = -0.44. At 74% of the cab's height it looks out above the belt line, which is at
    // 48%.
    out.driverEye = {-truckSpec.cabSize.x * 0.22f, d.cy0 + 0.74f * d.ch, truckSpec.cabCentre.z + 0.1f};
    Hull(d, paint, trim);
    Stripe(d, style, trim);
    Cab(d, style, paint, trim);
    Front(d, style, paint, trim);
    Lamps(d, lamps, trim);
    out.cab = BuildCabInterior(d, style, out.driverEye);
    if (style.exhaustStacks) {
        // This is the -x stack's mouth, 5 cm above the tip that Cab draws.
        out.exhaust = {-(d.cw - 0.12f), d.cy1 + 0.6f, d.cz0 - 0.1f};
    } else {
        // A tailpipe under the rear corner, turned down a little.
        const float x = d.hw - 0.35f, y = d.yb0 + 0.02f;
        trim.Rod({x, y, d.zr + 0.5f}, {x, y, d.zr - 0.06f}, 0.04f, 6, p::kDarkSteel);
        out.exhaust = {x, y - 0.02f, d.zr - 0.1f};
    }
    LoadBody(d, style, paint, trim);
    out.wheel = WheelMesh(d.R, d.ww);
    if (style.spareWheel) {
        // Lying on the cab roof, behind the windscreen.
        trim.setTransform(
            glm::translate(glm::mat4(1.0f), {0.0f, d.cy1 + d.ww * 0.5f, d.cz0 + 0.15f + d.R}) *
            glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), {0, 0, 1}));
        // The spare is a copy of the road wheel, turned a quarter about z so that its axle stands
        // upright and raised by half its width to rest on the roof. The transform is reset
        // afterwards so that anything added later stays in the truck frame.
        trim.Append(*out.wheel);
        trim.setTransform(glm::mat4(1.0f));
    }
    out.paint = paint.Build();
    out.trim = trim.Build();
    out.lamps = lamps.Build();
    out.frontGuard = GuardMesh(d.R, d.ww, false);
    out.rearGuard = GuardMesh(d.R, d.ww, true);
    // These are the figures the load body was drawn from, so cargo placed by them meets the drawn
    // deck.
    out.deckHeight = d.yb1;
    out.deckFront = d.deckFront;
    out.deckRear = d.zr;
    return out;
}

// Truck numbers count from 1, so number 1 uses slot 0. A number outside 1 to kTruckCount makes
// at() throw std::out_of_range; 0 wraps round to a huge index and is caught the same way.
std::shared_ptr<const TruckMeshes> TruckModel(int number) {
    static std::mutex mutex;
    static std::array<std::shared_ptr<const TruckMeshes>, kTruckCount> cache;
    // The lock is held while a model is built, so two threads asking for the same truck share one
    // build; a request for another truck waits as well. If building throws, the slot stays empty
    // and the next call tries again.
    std::lock_guard lock(mutex);
    auto& slot = cache.at(static_cast<size_t>(number - 1));
    if (!slot)
        slot = std::make_shared<const TruckMeshes>(
            BuildTruckMeshes(TruckByNumber(number), TruckStyleByNumber(number)));
    return slot;
}

}  // namespace gh
