/*
 * Draws the HUD's pictures at run time from signed distance functions, with no image files. A
 * Painter holds a float RGBA canvas; each Fill lays one shape over what is already there, so the
 * order of the calls is the stacking order, and Image() converts the result to 8 bits. Coordinates
 * are pixels with y growing down, so "up" is negative y. The public functions wrap their drawing
 * in function statics, so the painting cost is paid on first use and later callers share the same
 * image.
 */
#include "scenes/kit/hud_sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "scenes/kit/hud_style.h"

namespace gh {
namespace {

using Sdf = std::function<float(glm::vec2)>;  // pixels, negative inside

// Layers of antialiased shapes composited front over back, in straight alpha.
class Painter {
public:
    Painter(int w, int h) : w_(w), h_(h), px_(size_t(w) * h, glm::vec4(0.0f)) {}

    // Evaluates the distance at the centre of every pixel of the canvas, however small the shape
    // is, so the cost grows with image size times number of layers.
    void Fill(const Sdf& sdf, glm::vec4 c) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                // Turns distance into edge coverage over one pixel: -0.5 or less gives 1, 0 gives
                // 0.5, and 0.5 or more gives 0.
                const float a = std::clamp(0.5f - sdf({x + 0.5f, y + 0.5f}), 0.0f, 1.0f) * c.a;
                if (a <= 0.0f) continue;
                glm::vec4& d = px_[size_t(y) * w_ + x];
                // The "over" operator: a = 0.5 on a pixel of alpha 0.72 gives 0.5 + 0.72 * 0.5 =
                // 0.86. The colour is then divided by that alpha to stay in straight form.
                const float outA = a + d.a * (1.0f - a);
                const glm::vec3 rgb =
                    (glm::vec3(c) * a + glm::vec3(d) * d.a * (1.0f - a)) / std::max(outA, 1e-6f);
                d = glm::vec4(rgb, outA);
            }
    }

    // Adding 0.5 before the cast rounds to the nearest byte instead of truncating: alpha 0.72 is
    // 183.6 and becomes 184.
    ImagePtr Image() const {
        auto img = std::make_shared<ImageData>();
        img->width = w_;
        img->height = h_;
        img->rgba.resize(px_.size() * 4);
        for (size_t i = 0; i < px_.size(); ++i)
            for (int k = 0; k < 4; ++k)
                img->rgba[i * 4 + k] =
                    static_cast<uint8_t>(std::clamp(px_[i][k], 0.0f, 1.0f) * 255.0f + 0.5f);
        return img;
    }

    glm::vec2 centre() const { return {w_ * 0.5f, h_ * 0.5f}; }
    float w() const { return float(w_); }
    float h() const { return float(h_); }

private:
    int w_, h_;
    std::vector<glm::vec4> px_;
};

// `half` reaches to the outer edge, rounding included. With half {54, 36} and r 10, the point 54
// right of the centre gives q = {10, -26} and a distance of 10 + 0 - 10 = 0. `r` should not exceed
// the smaller half.
float RoundRect(glm::vec2 p, glm::vec2 c, glm::vec2 half, float r) {
    const glm::vec2 q = glm::abs(p - c) - half + glm::vec2(r);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
float Circle(glm::vec2 p, glm::vec2 c, float r) {
    return glm::length(p - c) - r;
}
// A line with round ends, `r` being half its thickness. Clamping h keeps the nearest point between
// the ends; `a` and `b` must differ, or the division is 0 / 0.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}
// A chevron whose tip points along `dir` (unit), `size` from tip to the arms' ends.
float Chevron(glm::vec2 p, glm::vec2 c, glm::vec2 dir, float size, float stroke) {
    const glm::vec2 side(-dir.y, dir.x);
    // For size 96 the tip lies 43.2 ahead of `c`, and the arms end 43.2 behind it and 72 to each
    // side. The smaller of the two distances joins the arms into one shape.
    const glm::vec2 tip = c + dir * size * 0.45f;
    const glm::vec2 back = c - dir * size * 0.45f;
    return std::min(Segment(p, tip, back + side * size * 0.75f, stroke),
                    Segment(p, tip, back - side * size * 0.75f, stroke));
}

glm::vec4 Shade(glm::vec4 c, float k) {
    return {glm::vec3(c) * k, c.a};
}

ImagePtr Pedal(int w, int h, glm::vec4 accent, bool up) {
    Painter p(w, h);
    const glm::vec2 c = p.centre();
    const float r = w * 0.22f;
    // The 3 pixel inset leaves room for the soft edge. The next two layers shrink further, by 8
    // and 14, with smaller radii, leaving a dark rim and a shaded border around the face.
    const glm::vec2 half(w * 0.5f - 3.0f, h * 0.5f - 3.0f);
    p.Fill([&](glm::vec2 q) { return RoundRect(q, c, half, r); }, {0.05f, 0.06f, 0.08f, 0.72f});
    p.Fill([&](glm::vec2 q) { return RoundRect(q, c, half - 8.0f, r - 6.0f); },
           Shade(accent, 0.55f) * glm::vec4(1, 1, 1, 0.95f));
    p.Fill([&](glm::vec2 q) { return RoundRect(q, c + glm::vec2(0, -3), half - 14.0f, r - 10.0f); },
           accent);
    // Rubber ribs across the pad.
    const int ribs = std::max(3, h / 44);
    // The count follows the height: 400 / 44 gives 9 ribs and 300 / 44 gives 6. The half step in
    // (i + 0.5) keeps them symmetric about the centre.
    for (int i = 0; i < ribs; ++i) {
        const float y = c.y - half.y * 0.62f + (half.y * 1.24f) * (i + 0.5f) / ribs;
        p.Fill(
            [&](glm::vec2 q) {
                return Segment(q, {c.x - half.x * 0.58f, y}, {c.x + half.x * 0.58f, y}, 3.5f);
            },
            Shade(accent, 0.7f));
    }
    const glm::vec2 dir = up ? glm::vec2(0, -1) : glm::vec2(0, 1);
    // Subtracting 3 from the distance grows the chevron by 3 pixels all round; painted first, it
    // shows as a dark rim behind the light one.
    p.Fill([&](glm::vec2 q) { return Chevron(q, c, dir, w * 0.36f, w * 0.07f) - 3.0f; },
           {0.0f, 0.0f, 0.0f, 0.35f});
    p.Fill([&](glm::vec2 q) { return Chevron(q, c, dir, w * 0.36f, w * 0.07f); }, hud::kInk);
    return p.Image();
}

ImagePtr Disc(int size, const std::function<void(Painter&)>& icon) {
    Painter p(size, size);
    const glm::vec2 c = p.centre();
    const float r = size * 0.5f - 2.0f;
    p.Fill([&](glm::vec2 q) { return Circle(q, c, r); }, {0.05f, 0.06f, 0.08f, 0.62f});
    // The absolute value turns the disc into an outline 5 pixels wide, centred 4 pixels inside its
    // edge.
    p.Fill([&](glm::vec2 q) { return std::abs(Circle(q, c, r - 4.0f)) - 2.5f; },
           {1.0f, 1.0f, 1.0f, 0.35f});
    icon(p);
    return p.Image();
}

template <class Make>
ImagePtr Once(Make make) {
    // There is one static per type of `Make`. Each lambda expression has its own type, so each
    // call site keeps its own image; a type used with different captures would return the first
    // image made.
    static const ImagePtr image = make();  // thread-safe start-up of a function static
    return image;
}

}  // namespace

ImagePtr HudSprites::GasPedal() {
    // 224 x 400 has nearly the proportions of kGasPedal, 132 x 236, so the picture is hardly
    // stretched; the brake's 224 x 300 likewise suits 132 x 176.
    return Once([] { return Pedal(224, 400, hud::kGo, true); });
}

ImagePtr HudSprites::BrakePedal() {
    return Once([] { return Pedal(224, 300, hud::kStop, false); });
}

ImagePtr HudSprites::Wheel() {
    return Once([] {
        const int size = 448;
        Painter p(size, size);
        const glm::vec2 c = p.centre();
        const float r = size * 0.5f;
        const glm::vec4 grip{0.12f, 0.13f, 0.15f, 0.92f};
        const glm::vec4 spoke{0.78f, 0.8f, 0.84f, 0.95f};
        // The rim runs from 0.69 to 0.97 of the radius, just inside the picture's edge.
        p.Fill([&](glm::vec2 q) { return std::abs(Circle(q, c, r * 0.83f)) - r * 0.14f; }, grip);
        p.Fill([&](glm::vec2 q) { return std::abs(Circle(q, c, r * 0.83f)) - r * 0.035f; },
               {1.0f, 1.0f, 1.0f, 0.18f});
        for (float deg : {180.0f, 0.0f, 90.0f}) {  // left, right and down (y grows down)
            const float a = glm::radians(deg);
            // Spokes end at 0.72 of the radius, past the rim's inner edge at 0.69, so no gap
            // shows. The hub painted afterwards covers where they meet.
            const glm::vec2 end = c + r * 0.72f * glm::vec2(std::cos(a), std::sin(a));
            p.Fill([&](glm::vec2 q) { return Segment(q, c, end, r * 0.075f); }, spoke);
        }
        p.Fill([&](glm::vec2 q) { return Circle(q, c, r * 0.24f); }, spoke);
        p.Fill([&](glm::vec2 q) { return Circle(q, c, r * 0.16f); }, grip);
        // Gold mark at twelve o'clock shows how far the wheel is turned.
        p.Fill(
            [&](glm::vec2 q) {
                return RoundRect(q, {c.x, c.y - r * 0.83f}, {r * 0.05f, r * 0.13f}, r * 0.03f);
            },
            hud::kAccent);
        return p.Image();
    });
}

ImagePtr HudSprites::ArrowButton(int dir) {
    auto make = [](int d) {
        return Disc(256, [d](Painter& p) {
            // Shifts the chevron 8 pixels against its direction: the right arrow is centred at x =
            // 120 in a 256 wide disc.
            const glm::vec2 c = p.centre() + glm::vec2(d * -8.0f, 0.0f);
            const glm::vec2 to(static_cast<float>(d), 0.0f);
            p.Fill([&](glm::vec2 q) { return Chevron(q, c, to, 96.0f, 15.0f); }, hud::kInk);
        });
    };
    // Left and right need separate statics. Zero counts as right.
    if (dir < 0) return Once([&] { return make(-1); });
    static const ImagePtr right = make(1);
    return right;
}

ImagePtr HudSprites::CameraButton() {
    return Once([] {
        return Disc(192, [](Painter& p) {
            // The body's top is 36 above this centre, and the bump on it spans 32 to 52 above, so
            // the two overlap and read as one outline.
            const glm::vec2 c = p.centre() + glm::vec2(0.0f, 6.0f);
            p.Fill([&](glm::vec2 q) { return RoundRect(q, c, {54.0f, 36.0f}, 10.0f); }, hud::kInk);
            p.Fill(
                [&](glm::vec2 q) {
                    return RoundRect(q, c + glm::vec2(-18.0f, -42.0f), {16.0f, 10.0f}, 4.0f);
                },
                hud::kInk);
            p.Fill([&](glm::vec2 q) { return Circle(q, c, 25.0f); }, {0.1f, 0.12f, 0.16f, 1.0f});
            p.Fill([&](glm::vec2 q) { return Circle(q, c, 15.0f); }, hud::kAccent);
        });
    });
}

ImagePtr HudSprites::Ring() {
    // Painted white so that the Image's colour decides the tint, which lets the gauge use one
    // picture for both track and band.
    return Once([] {
        const int size = 320;
        Painter p(size, size);
        p.Fill(
            [&](glm::vec2 q) {
                return std::abs(Circle(q, p.centre(), size * 0.44f)) - size * 0.05f;
            },
            hud::kInk);
        return p.Image();
    });
}

}  // namespace gh
