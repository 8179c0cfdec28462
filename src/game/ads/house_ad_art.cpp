/*
 * Paints a side view of a truck from the measurements in its spec. TruckPicture works out a scale
 * that fits the truck into the picture, then draws boxes and discs in truck units through two
 * small lambdas. Canvas2D describes each shape by a signed distance in pixels, negative inside,
 * and Fill turns that distance into coverage for Blend. Later shapes cover earlier ones, so the
 * order of the calls is the depth order.
 */
#include "game/ads/house_ad_art.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <memory>

#include "game/vehicle/truck_table.h"

namespace gh {

namespace {

// Paints shapes into an RGBA picture, each edge smoothed over about a pixel.
class Canvas2D {
public:
    Canvas2D(int w, int h) : img_(std::make_shared<ImageData>()) {
        img_->width = w;
        img_->height = h;
        // All zero means fully transparent, so whatever is not painted lets the background
        // through.
        img_->rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    }
    /// A box from `lo` to `hi` (pixels, y down) with corners rounded by `r`.
    void RoundBox(glm::vec2 lo, glm::vec2 hi, float r, const glm::vec4& c) {
        const glm::vec2 centre = 0.5f * (lo + hi), half = 0.5f * (hi - lo);
        // The area grows by a pixel on each side so the smoothed edge is not cut off. For a box
        // from (0, 0) to (20, 10) with r = 2, the centre gives q = (-8, -3) and a distance of -3 -
        // 2 = -5, the way to the nearest edge.
        Fill(lo - 1.0f, hi + 1.0f, c, [&](glm::vec2 p) {
            const glm::vec2 q = glm::abs(p - centre) - (half - glm::vec2(r));
            return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
        });
    }
    void Disc(glm::vec2 centre, float r, const glm::vec4& c) {
        Fill(centre - r - 1.0f, centre + r + 1.0f, c,
             [&](glm::vec2 p) { return glm::length(p - centre) - r; });
    }
    /// A soft ellipse for a shadow: `c`'s alpha at the middle, fading to nothing at the rim.
    void Shadow(glm::vec2 centre, glm::vec2 radii, const glm::vec4& c) {
        Fill(centre - radii, centre + radii, c, [&](glm::vec2 p) {
            const float d = glm::length((p - centre) / radii);
            return (d - 1.0f) * 6.0f;  // wide soft edge
        });
    }
    // Gives the image away, so nothing may be painted on this canvas afterwards.
    ImagePtr Take() { return std::move(img_); }

private:
    template <class Distance>
    void Fill(glm::vec2 lo, glm::vec2 hi, const glm::vec4& c, Distance&& distance) {
        // Clipped to the picture, so shapes may reach past its borders; x1 and y1 are exclusive.
        const int x0 = std::max(0, static_cast<int>(lo.x)), y0 = std::max(0, static_cast<int>(lo.y));
        const int x1 = std::min(img_->width, static_cast<int>(hi.x) + 1);
        const int y1 = std::min(img_->height, static_cast<int>(hi.y) + 1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Sampled at the pixel's centre: a centre on the edge is half covered, one half a
                // pixel inside is fully covered, and one half a pixel outside is not covered at
                // all.
                const float cover = std::clamp(0.5f - distance(glm::vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
                if (cover > 0.0f) Blend(x, y, c, cover * c.a);
            }
    }
    // Source-over with straight alpha, so the colour is divided by the resulting alpha. White at
    // 0.5 over an empty pixel stays 255 in colour and gets alpha 128, instead of darkening towards
    // the empty pixel's black. The test on `oa` avoids dividing by zero.
    void Blend(int x, int y, const glm::vec4& c, float a) {
        uint8_t* p = &img_->rgba[(static_cast<size_t>(y) * img_->width + x) * 4];
        const float da = p[3] / 255.0f, oa = a + da * (1.0f - a);
        for (int k = 0; k < 3; ++k) {
            const float dst = p[k] / 255.0f;
            const float v = oa > 0.0f ? (c[k] * a + dst * da * (1.0f - a)) / oa : 0.0f;
            p[k] = static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
        p[3] = static_cast<uint8_t>(std::clamp(oa, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    std::shared_ptr<ImageData> img_;
};

// Factors above 1 lighten and are clamped per channel; the result is opaque.
glm::vec4 Shade(const glm::vec3& c, float k) {
    return {glm::clamp(c * k, 0.0f, 1.0f), 1.0f};
}

}  // namespace

ImagePtr TruckPicture(const TruckSpec& t, int width, int height) {
    Canvas2D art(width, height);
    // Truck frame z (front to the right) and y (up) to pixels, fitted with a margin.
    const float zMin = std::min(t.bodyCentre.z - 0.5f * t.bodySize.z, t.rearAxleZ - t.wheelRadius);
    const float zMax = std::max({t.bodyCentre.z + 0.5f * t.bodySize.z,
                                 t.cabCentre.z + 0.5f * t.cabSize.z, t.frontAxleZ + t.wheelRadius});
    const float yMax = t.cabCentre.y + 0.5f * t.cabSize.y;
    // The tighter direction decides. A truck 6 long and 3 high in a 400 x 200 picture gets min(360
    // / 6, 160 / 3), about 53 pixels per unit. The cab's top must lie above y = 0 for this to
    // work.
    const float scale = std::min(width * 0.9f / (zMax - zMin), height * 0.8f / yMax);
    // Centres the truck's length and puts the ground, y = 0, at 88% of the height. With at most
    // 80% used by the truck, 8% stays free above it.
    const glm::vec2 origin(0.5f * width - 0.5f * (zMin + zMax) * scale, height * 0.88f);
    auto px = [&](float z, float y) { return origin + glm::vec2(z, -y) * scale; };
    auto box = [&](float z0, float y0, float z1, float y1, float r, const glm::vec4& c) {
        // The y values swap because pixels count downwards: the upper edge y1 gives the smaller
        // pixel row, which RoundBox expects in `lo`.
        const glm::vec2 a = px(z0, y1), b = px(z1, y0);
        art.RoundBox(a, b, r * scale, c);
    };

    art.Shadow(px(0.5f * (zMin + zMax), 0.0f), glm::vec2(0.55f * (zMax - zMin), 0.12f) * scale,
               {0.0f, 0.0f, 0.0f, 0.45f});
    const glm::vec3 paint = t.colour;
    const float b0 = t.bodyCentre.y - 0.5f * t.bodySize.y, b1 = t.bodyCentre.y + 0.5f * t.bodySize.y;
    const float bz0 = t.bodyCentre.z - 0.5f * t.bodySize.z, bz1 = t.bodyCentre.z + 0.5f * t.bodySize.z;
    const float c0 = t.cabCentre.y - 0.5f * t.cabSize.y, c1 = t.cabCentre.y + 0.5f * t.cabSize.y;
    const float cz0 = t.cabCentre.z - 0.5f * t.cabSize.z, cz1 = t.cabCentre.z + 0.5f * t.cabSize.z;
    // Chassis and load bed, with a darker skirt and a belt line.
    box(bz0, b0, bz1, b1, 0.08f, Shade(paint, 1.0f));
    // Covers the lowest 30% of the body just painted.
    box(bz0, b0, bz1, b0 + 0.3f * t.bodySize.y, 0.06f, Shade(paint, 0.72f));
    box(bz0 + 0.05f, b1 - 0.1f, bz1 - 0.05f, b1 - 0.06f, 0.02f, {1.0f, 1.0f, 1.0f, 0.55f});
    // Cab, its side window and the windscreen's edge; a headlight and the bumpers.
    box(cz0, c0 - 0.05f, cz1, c1, 0.14f, Shade(paint, 1.08f));
    box(cz0 + 0.12f, c0 + 0.45f * t.cabSize.y, cz1 - 0.18f, c1 - 0.1f, 0.08f,
        {0.62f, 0.78f, 0.9f, 1.0f});
    box(cz1 - 0.14f, c0 + 0.45f * t.cabSize.y, cz1 - 0.04f, c1 - 0.1f, 0.03f,
        {0.42f, 0.56f, 0.68f, 1.0f});
    // Whichever of body and cab reaches further forward carries the headlight and front bumper.
    const float front = std::max(bz1, cz1);
    box(front - 0.12f, b0 + 0.35f * t.bodySize.y, front + 0.02f, b0 + 0.6f * t.bodySize.y, 0.04f,
        {1.0f, 0.96f, 0.78f, 1.0f});
    box(front - 0.05f, b0 - 0.08f, front + 0.1f, b0 + 0.18f, 0.04f, {0.2f, 0.21f, 0.24f, 1.0f});
    box(bz0 - 0.08f, b0 - 0.08f, bz0 + 0.05f, b0 + 0.14f, 0.04f, {0.2f, 0.21f, 0.24f, 1.0f});
    // Wheels: tyre, rim, hub.
    for (float z : {t.frontAxleZ, t.rearAxleZ}) {
        // The axle sits one wheel radius above y = 0, so the tyre just touches the ground line.
        const glm::vec2 c = px(z, t.wheelRadius);
        const float r = t.wheelRadius * scale;
        art.Disc(c, r * 1.12f, Shade(paint, 0.45f));  // the arch behind the tyre
        art.Disc(c, r, {0.12f, 0.12f, 0.14f, 1.0f});
        art.Disc(c, r * 0.58f, {0.78f, 0.8f, 0.82f, 1.0f});
        art.Disc(c, r * 0.22f, {0.35f, 0.37f, 0.4f, 1.0f});
    }
    return art.Take();
}

}  // namespace gh
