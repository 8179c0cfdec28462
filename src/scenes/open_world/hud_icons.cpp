/*
 * Draws the HUD's icons in code instead of loading them: a shape is written as a signed distance,
 * and Draw samples it per pixel into the alpha of a white image, leaving the colour to whoever
 * tints it. Shapes are combined with min to join them and with max against a negated distance to
 * cut one out of another, so the order of joins and cuts matters. An icon is drawn on the first
 * call to its function and kept in a static, so later callers share the same image and a change to
 * its pixels would show everywhere.
 */
#include "scenes/open_world/hud_icons.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

namespace gh::ow {

namespace {

// An icon as a signed distance (negative inside) over -1..1, y up, antialiased over a pixel.
template <class Fn>
ImagePtr Draw(int width, int height, Fn&& dist) {
    auto img = std::make_shared<ImageData>();
    img->width = width;
    img->height = height;
    // Fills all four channels with 255. The loop rewrites alpha alone, so even clear pixels stay
    // white and no dark fringe appears when the image is filtered.
    img->rgba.assign(size_t(width) * height * 4, 255);
    // The shorter side spans -1..1 and the longer one goes further, which keeps circles round. A
    // 256 by 32 image has a scale of 16, so x runs from -8 to 8.
    const float scale = 0.5f * std::min(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Samples at pixel centres, with y turned over because row 0 is the top: in a 96 pixel
            // image the first row is at y = 47.5 / 48, about 0.99.
            const glm::vec2 p((x + 0.5f - 0.5f * width) / scale,
                              (0.5f * height - y - 0.5f) / scale);
            // The distance times scale is in pixels, so coverage goes from full at half a pixel
            // inside to none at half a pixel outside. A pixel centred on the edge gets 0.5, stored
            // as 128.
            const float a = std::clamp(0.5f - dist(p) * scale, 0.0f, 1.0f);
            img->rgba[(size_t(y) * width + x) * 4 + 3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
        }
    return img;
}

// Distance to a box whose half size already includes the rounding: the core shrinks by r and the
// result grows back by r, so r must not exceed the smaller half. With half 0.3 and r 0.1, a point
// 0.5 to the right gives 0.3 - 0.1 = 0.2, and the centre gives -0.2 - 0.1 = -0.3.
float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float r = 0.0f) {
    const glm::vec2 d = glm::abs(p - centre) - half + glm::vec2(r);
    return glm::length(glm::max(d, glm::vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f) - r;
}

// The projection onto the segment is clamped to its ends, which makes them round and lets strokes
// that share an end point join smoothly. r is half the stroke's thickness. The end points must
// differ, or the division is by zero.
float Line(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

// The band reaches width to both sides of radius, so 0.82 and 0.12 cover 0.70 to 0.94.
float Ring(glm::vec2 p, float radius, float width) {
    return std::abs(glm::length(p) - radius) - width;
}

// Stretching y by 1.35 before measuring flattens the head to about 0.15 high against 0.2 wide. The
// stem starts at the head's centre height and rises 0.84 along its right side.
float Note(glm::vec2 p, glm::vec2 head) {
    float d = glm::length((p - head) * glm::vec2(1.0f, 1.35f)) - 0.2f;
    return std::min(d, Box(p, head + glm::vec2(0.17f, 0.42f), {0.05f, 0.42f}));
}

float Notes(glm::vec2 p) {
    float d = std::min(Note(p, {-0.45f, -0.55f}), Note(p, {0.35f, -0.4f}));
    return std::min(d, Line(p, {-0.28f, 0.72f}, {0.52f, 0.87f}, 0.1f));
}

// Signed distance to a simple polygon (negative inside).
template <size_t N>
float Polygon(glm::vec2 p, const glm::vec2 (&v)[N]) {
    // Holds the squared distance until the end, so one square root serves all edges. Starting j at
    // the last vertex includes the closing edge.
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (size_t i = 0, j = N - 1; i < N; j = i, ++i) {
        const glm::vec2 e = v[j] - v[i], w = p - v[i];
        // Nearest point on this edge, clamped to its ends. Two equal neighbouring vertices would
        // make the divisor zero.
        const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // Counts crossings of a horizontal ray from p: a crossing flips the sign, so an odd number
        // means inside. This works for either winding and for hollow outlines such as the one in
        // Pointer. The uneven >= and < keep a vertex level with p from being counted twice.
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

}  // namespace

ImagePtr HudIcons::Coin() {
    static ImagePtr img = Draw(96, 96, [](glm::vec2 p) {
        // The rim begins at 0.70 and the face ends at 0.6, leaving a clear ring between them.
        const float rim = Ring(p, 0.82f, 0.12f);
        const float face = glm::length(p) - 0.6f;
        // A notch in the face, so the coin reads as embossed when tinted.
        return std::min(rim, std::max(face, -Box(p, {0, 0}, {0.12f, 0.38f})));
    });
    return img;
}

ImagePtr HudIcons::FuelPump() {
    static ImagePtr img = Draw(96, 96, [](glm::vec2 p) {
        float body = Box(p, {-0.2f, -0.05f}, {0.45f, 0.8f}, 0.1f);
        body = std::max(body, -Box(p, {-0.2f, 0.38f}, {0.28f, 0.2f}));  // the window
        // The hose is joined after the window is cut, so the cut cannot touch it. It starts at x
        // 0.25, the right edge of the body.
        float hose = Line(p, {0.25f, 0.4f}, {0.62f, 0.2f}, 0.07f);
        hose = std::min(hose, Line(p, {0.62f, 0.2f}, {0.62f, -0.55f}, 0.07f));
        hose = std::min(hose, Line(p, {0.62f, -0.55f}, {0.4f, -0.7f}, 0.07f));
        return std::min(body, hose);
    });
    return img;
}

ImagePtr HudIcons::Lightning() {
    static ImagePtr img = Draw(96, 96, [](glm::vec2 p) {
        // Three strokes with shared end points make the zigzag, which looks the same after half a
        // turn.
        float d = Line(p, {0.3f, 0.9f}, {-0.25f, 0.0f}, 0.13f);
        d = std::min(d, Line(p, {-0.25f, 0.0f}, {0.25f, 0.0f}, 0.13f));
        return std::min(d, Line(p, {0.25f, 0.0f}, {-0.3f, -0.9f}, 0.13f));
    });
    return img;
}

ImagePtr HudIcons::Pause() {
    static ImagePtr img = Draw(96, 96, [](glm::vec2 p) {
        return std::min(Box(p, {-0.3f, 0}, {0.14f, 0.55f}, 0.05f),
                        Box(p, {0.3f, 0}, {0.14f, 0.55f}, 0.05f));
    });
    return img;
}

ImagePtr HudIcons::Music() {
    static ImagePtr img = Draw(96, 96, [](glm::vec2 p) { return Notes(p); });
    return img;
}

ImagePtr HudIcons::MusicOff() {
    static ImagePtr img = Draw(96, 96, [](glm::vec2 p) {
        const float strike = Line(p, {-0.8f, -0.8f}, {0.8f, 0.8f}, 0.09f);
        // First clears a band 0.08 wider than the strike on both sides, then adds the strike.
        // Without that margin the line would melt into the notes, as both have one colour.
        return std::min(std::max(Notes(p), -(strike - 0.08f)), strike);
    });
    return img;
}

ImagePtr HudIcons::Clock() {
    static ImagePtr img = Draw(96, 96, [](glm::vec2 p) {
        float d = Ring(p, 0.78f, 0.1f);
        // The upright hand is 0.52 long and the other about 0.42, both ending short of the rim's
        // inner edge at 0.68.
        d = std::min(d, Line(p, {0, 0}, {0, 0.52f}, 0.08f));
        return std::min(d, Line(p, {0, 0}, {0.38f, 0.18f}, 0.08f));
    });
    return img;
}

ImagePtr HudIcons::Crate() {
    static ImagePtr img = Draw(96, 96, [](glm::vec2 p) {
        // A frame from 0.6 to 0.78, with braces running between its inner corners.
        float d = std::max(Box(p, {0, 0}, {0.78f, 0.78f}), -Box(p, {0, 0}, {0.6f, 0.6f}));
        d = std::min(d, Line(p, {-0.6f, -0.6f}, {0.6f, 0.6f}, 0.09f));
        return std::min(d, Line(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, 0.09f));
    });
    return img;
}

ImagePtr HudIcons::Star() {
    static ImagePtr img = Draw(96, 96, [](glm::vec2 p) {
        // Distance to a five-pointed star by folding into one of its ten wedges.
        const float n = 5.0f, outer = 0.9f, inner = 0.38f;
        const float a = std::atan2(p.x, p.y), wedge = glm::pi<float>() / n;
        // fmod keeps the sign of a negative angle, so one period is added and the remainder taken
        // again to land in 0 to 2 * wedge: -90 degrees becomes -18, then 54.
        const float f = std::fmod(std::fmod(a, 2.0f * wedge) + 2.0f * wedge, 2.0f * wedge);
        const float r = glm::length(p);
        const glm::vec2 q(std::abs(f - wedge), 0.0f);
        const glm::vec2 local(r * std::sin(q.x), r * std::cos(q.x));
        const glm::vec2 tip(0.0f, outer), notch(inner * std::sin(wedge), inner * std::cos(wedge));
        const glm::vec2 e = notch - tip, w = local - tip;
        const float h = std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        const float dist = glm::length(w - e * h);
        const float side = e.x * w.y - e.y * w.x;
        return side > 0.0f ? -dist : dist;
    });
    return img;
}

ImagePtr HudIcons::RoundedBar() {
    static ImagePtr img = Draw(256, 32, [](glm::vec2 p) {
        // The corner radius equals the half height, which makes the ends half circles. The half
        // width of 7.8 fits the -8..8 span that Draw gives this shape, so the ends are not
        // clipped.
        return Box(p, {0, 0}, {7.8f, 0.85f}, 0.85f);
    });
    return img;
}

ImagePtr HudIcons::Pin() {
    static ImagePtr img = Draw(96, 96, [](glm::vec2 p) {
        const glm::vec2 tip[] = {{0.0f, -0.92f}, {0.45f, 0.05f}, {-0.45f, 0.05f}};
        // The triangle's upper corners lie about 0.5 from the disc's centre, inside its radius of
        // 0.56, so they do not stick out.
        const float head = std::min(glm::length(p - glm::vec2(0, 0.28f)) - 0.56f, Polygon(p, tip));
        return std::max(head, -(glm::length(p - glm::vec2(0, 0.28f)) - 0.22f));
    });
    return img;
}

ImagePtr HudIcons::Bricks() {
    static ImagePtr img = Draw(96, 96, [](glm::vec2 p) {
        // Courses laid in a stretcher bond: the middle one offset by half a brick.
        const glm::vec4 bricks[] = {{-0.3f, -0.5f, 0.27f, 0.19f}, {0.3f, -0.5f, 0.27f, 0.19f},
                                    {0.0f, 0.0f, 0.27f, 0.19f},   {-0.61f, 0.0f, 0.12f, 0.19f},
                                    {0.61f, 0.0f, 0.12f, 0.19f},  {-0.3f, 0.5f, 0.27f, 0.19f},
                                    {0.3f, 0.5f, 0.27f, 0.19f}};
        float d = 1e9f;
        // An entry holds a brick's centre in x and y and its half size in z and w.
        for (const glm::vec4& b : bricks) d = std::min(d, Box(p, {b.x, b.y}, {b.z, b.w}, 0.04f));
        return d;
    });
    return img;
}

ImagePtr HudIcons::Barrel() {
    static ImagePtr img = Draw(96, 96, [](glm::vec2 p) {
        const float body = Box(p, {0, 0}, {0.55f, 0.85f}, 0.22f);
        // Two level bands 0.12 high and endless sideways. They are cut from the body, so the hoops
        // show as gaps.
        const float hoops = std::min(std::abs(p.y - 0.38f), std::abs(p.y + 0.38f)) - 0.06f;
        return std::max(body, -hoops);
    });
    return img;
}

ImagePtr HudIcons::House() {
    static ImagePtr img = Draw(96, 96, [](glm::vec2 p) {
        const glm::vec2 roof[] = {{0.0f, 0.9f}, {0.88f, 0.12f}, {-0.88f, 0.12f}};
        // The walls reach up to 0.14, just over the roof's base at 0.12, so no seam shows. The
        // door's lower edge meets theirs at -0.9 and leaves it open at the bottom.
        float d = std::min(Polygon(p, roof), Box(p, {0, -0.38f}, {0.62f, 0.52f}));
        return std::max(d, -Box(p, {0, -0.6f}, {0.17f, 0.3f}));  // the door
    });
    return img;
}

ImagePtr HudIcons::Pointer() {
    static ImagePtr img = Draw(96, 96, [](glm::vec2 p) {
        // The third vertex is pulled up to -0.38, giving the tail its notch. Unrotated, the tip
        // points up.
        const glm::vec2 v[] = {{0.0f, 0.95f}, {0.62f, -0.78f}, {0.0f, -0.38f}, {-0.62f, -0.78f}};
        return Polygon(p, v);
    });
    return img;
}

ImagePtr HudIcons::CompassArrow() {
    static ImagePtr img = Draw(96, 96, [](glm::vec2 p) {
        const glm::vec2 head[] = {{0.0f, 0.95f}, {0.62f, 0.2f}, {-0.62f, 0.2f}};
        // The shaft ends at 0.32, above the head's base at 0.2, so the two overlap.
        return std::min(Polygon(p, head), Box(p, {0, -0.3f}, {0.2f, 0.62f}, 0.06f));
    });
    return img;
}

ImagePtr HudIcons::GoalRing() {
    static ImagePtr img = Draw(96, 96, [](glm::vec2 p) { return Ring(p, 0.8f, 0.12f); });
    return img;
}

}  // namespace gh::ow
