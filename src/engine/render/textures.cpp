/*
 * Builds square RGBA textures on the CPU: clouds, ripples, two-colour noise, stripes and checkers.
 * The noisy ones start from an integer hash of lattice points, blend it smoothly between those
 * points and sum octaves of the result; the stripes and checkers come from integer arithmetic
 * alone. Each maker fills a new image pixel by pixel and keeps no state between calls, so the same
 * arguments give the same picture.
 */
#include "engine/render/textures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace gh {

namespace {

// A size below 1 gives a single pixel, so the makers can divide by the width and height.
std::shared_ptr<ImageData> NewImage(int size) {
    auto img = std::make_shared<ImageData>();
    img->width = img->height = std::max(1, size);
    img->rgba.resize(static_cast<size_t>(img->width) * img->height * 4);
    return img;
}

// Channels outside 0..1 are clamped, and adding a half rounds to the nearest byte: 0.5 becomes
// 128. The caller must keep x and y inside the image.
void Put(ImageData& img, int x, int y, const glm::vec4& c) {
    uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(std::clamp(c[i], 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Unsigned arithmetic wraps on overflow, which the mixing relies on; signed integers would make it
// undefined.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// The second modulo brings negative coordinates into range: with 4 cells, -1 becomes 3 and 4
// becomes 0. `cells` must be above zero.
float Lattice(int x, int y, int cells, uint32_t seed) {
    x = ((x % cells) + cells) % cells;  // wrap so the texture tiles
    y = ((y % cells) + cells) % cells;
    return (Hash(x, y, seed) & 0xffffu) / 65535.0f;
}

// Smoothed value noise on a tiling lattice of `cells` across, at pixel (x, y) of `size`.
float TiledNoise(int x, int y, int size, int cells, uint32_t seed) {
    float fx = static_cast<float>(x) * cells / size, fy = static_cast<float>(y) * cells / size;
    // Truncation serves as floor only because x and y are never negative here.
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = fx - ix, ty = fy - iy;
    // Smoothstep flattens the slope at each lattice point, which hides the grid's creases: 0.25
    // becomes about 0.156.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float n00 = Lattice(ix, iy, cells, seed), n10 = Lattice(ix + 1, iy, cells, seed);
    float n01 = Lattice(ix, iy + 1, cells, seed), n11 = Lattice(ix + 1, iy + 1, cells, seed);
    return glm::mix(glm::mix(n00, n10, tx), glm::mix(n01, n11, tx), ty);
}

// Octaves of TiledNoise from `cells` up, each twice as fine and half as strong; 0..1.
float Fbm(int x, int y, int size, int cells, int octaves, uint32_t seed) {
    float v = 0.0f, amp = 0.5f, total = 0.0f;
    for (int o = 0; o < octaves; ++o, cells *= 2, amp *= 0.5f) {
        // Each octave has its own seed, so the finer lattices do not repeat the coarse one's
        // values.
        v += amp * TiledNoise(x, y, size, cells, seed + o);
        total += amp;
    }
    // Dividing by the summed weights brings the result back to 0..1; five octaves add up to only
    // 0.96875.
    return v / total;
}

}  // namespace

ImagePtr MakeCloudTexture(int size, uint32_t seed) {
    auto img = NewImage(size);
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            const float v = Fbm(x, y, img->width, 4, 5, seed);
            // Stretch the middle of the range: the sky's cover threshold cuts into it.
            const float density = std::clamp((v - 0.3f) / 0.45f, 0.0f, 1.0f);
            // Tops are lit where the cloud is thick, and fade at the thin edges.
            const float lit = std::clamp(0.55f + 0.6f * (density - Fbm(x + 3, y + 5, img->width,
                                                                         8, 2, seed + 9)),
                                         0.0f, 1.0f);
            // Red holds the density and green the lighting, so this is data for a shader and not a
            // colour to show as it is.
            Put(*img, x, y, {density, lit, 0.0f, 1.0f});
        }
    return img;
}

ImagePtr MakeRippleTexture(int size, uint32_t seed) {
    auto img = NewImage(size);
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            // Ridged noise reads as wavelets; the sharpest ridges glint.
            const float v = Fbm(x, y, img->width, 8, 3, seed);
            // Folds the noise about its middle: 0.5 gives a ridge of 1, 0.4 gives 0.8, and both
            // ends of the range give 0.
            const float ridge = 1.0f - std::abs(2.0f * v - 1.0f);
            const float k = 0.82f + 0.26f * ridge + (ridge > 0.93f ? 0.25f : 0.0f);
            Put(*img, x, y, {k, k, k, 1.0f});
        }
    return img;
}

ImagePtr MakeNoiseTexture(int size, const glm::vec4& a, const glm::vec4& b, int cells,
                          uint32_t seed) {
    auto img = NewImage(size);
    // Zero cells would make Lattice take a remainder by zero.
    cells = std::max(1, cells);
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            // Two octaves of smoothed value noise.
            float v = 0.0f, amp = 0.65f;
            int c = cells;
            // The weights 0.65 and 0.35 add up to 1, so v needs no division and the mix stays
            // between a and b. A third octave would need new weights.
            for (int o = 0; o < 2; ++o, c *= 2, amp = 0.35f) {
                float fx = static_cast<float>(x) * c / img->width;
                float fy = static_cast<float>(y) * c / img->height;
                int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
                float tx = fx - ix, ty = fy - iy;
                tx = tx * tx * (3 - 2 * tx);
                ty = ty * ty * (3 - 2 * ty);
                float n00 = Lattice(ix, iy, c, seed + o), n10 = Lattice(ix + 1, iy, c, seed + o);
                float n01 = Lattice(ix, iy + 1, c, seed + o);
                float n11 = Lattice(ix + 1, iy + 1, c, seed + o);
                v += amp * glm::mix(glm::mix(n00, n10, tx), glm::mix(n01, n11, tx), ty);
            }
            Put(*img, x, y, glm::mix(a, b, v));
        }
    return img;
}

ImagePtr MakeStripesTexture(int size, const glm::vec4& a, const glm::vec4& b, int count,
                            bool diagonal) {
    auto img = NewImage(size);
    count = std::max(1, count);
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            // Wrapping the diagonal at the width lets the slanted stripes meet across both pairs
            // of edges.
            int t = diagonal ? (x + y) % img->width : x;
            // `count` is the number of a and b pairs: at size 64 and count 4 each band is 8 pixels
            // wide, and the last is b, which meets a across the edge.
            int band = t * count * 2 / img->width;
            Put(*img, x, y, band % 2 == 0 ? a : b);
        }
    return img;
}

ImagePtr MakeCheckerTexture(int size, const glm::vec4& a, const glm::vec4& b, int cells) {
    auto img = NewImage(size);
    cells = std::max(1, cells);
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            // At size 64 with 4 cells, pixel 16 starts cell 1. An odd `cells` puts two squares of
            // the same colour side by side where the texture repeats.
            int cx = x * cells / img->width, cy = y * cells / img->height;
            Put(*img, x, y, (cx + cy) % 2 == 0 ? a : b);
        }
    return img;
}

}  // namespace gh
