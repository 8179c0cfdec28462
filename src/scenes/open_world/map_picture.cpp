/*
 * Paints the world from above into a float colour buffer, one layer over another, and packs it to
 * bytes at the end. The order matters: ground and water first, then the pads, the dark road rims
 * and the road surfaces, each blended over what is already there. Roads are built up in coverage
 * buffers by Stamp, so overlapping discs do not darken or thicken a line.
 */
#include "scenes/open_world/map_picture.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <vector>

#include "scenes/open_world/world_model.h"

namespace gh::ow {

namespace {

constexpr glm::vec3 kLow{0.22f, 0.42f, 0.24f};
constexpr glm::vec3 kHigh{0.52f, 0.6f, 0.4f};
constexpr glm::vec3 kWater{0.22f, 0.46f, 0.78f};
constexpr glm::vec3 kPad{0.58f, 0.56f, 0.5f};
constexpr glm::vec3 kRim{0.1f, 0.1f, 0.1f};
constexpr glm::vec3 kStreet{0.97f, 0.95f, 0.9f};
constexpr glm::vec3 kDirt{0.93f, 0.82f, 0.6f};
constexpr float kRimWidth = 1.0f;  // pixels round a road
constexpr float kMinRoad = 1.1f;   // narrowest road, in pixels of half width

// Dirt and gravel share one colour; only streets stand out.
glm::vec3 RoadColour(RoadKind kind) {
    return kind == RoadKind::Street ? kStreet : kDirt;
}

// Antialiased discs along a road's centreline, keeping the strongest cover of each pixel.
void Stamp(std::vector<float>& cover, int size, glm::vec2 at, float radius) {
    // The box reaches one pixel past the radius for the soft edge and is clipped to the picture,
    // so points near or beyond the border write nothing outside the buffer.
    const int x0 = std::max(0, int(at.x - radius - 1)),
              x1 = std::min(size - 1, int(at.x + radius + 1));
    const int y0 = std::max(0, int(at.y - radius - 1)),
              y1 = std::min(size - 1, int(at.y + radius + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - at);
            float& c = cover[size_t(y) * size + x];
            // Cover falls from 1 to 0 over one pixel centred on the radius: with radius 1.5, a
            // distance of 1 gives 1, 1.5 gives 0.5 and 2 gives 0.
            c = std::max(c, std::clamp(radius + 0.5f - d, 0.0f, 1.0f));
        }
}

}  // namespace

ImagePtr MapPicture(const WorldModel& world, int size) {
    const float metresPerPixel = 2.0f * kHalfSize / size;
    // Row 0 is the north edge, so z is flipped. At 512 pixels a pixel is 3 m, and the world's
    // origin lands on (256, 256).
    auto toPixel = [&](glm::vec2 p) {
        return glm::vec2((p.x + kHalfSize) / metresPerPixel, (kHalfSize - p.y) / metresPerPixel);
    };
    std::vector<glm::vec3> colour(size_t(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float wx = -kHalfSize + (x + 0.5f) * metresPerPixel;
            const float wz = kHalfSize - (y + 0.5f) * metresPerPixel;
            const float h = world.terrain.Height(wx, wz);
            // The ramp runs from 0 to 40 m and is flat beyond both ends; ground at 20 m gets the
            // halfway colour.
            glm::vec3 c = glm::mix(kLow, kHigh, std::clamp(h / 40.0f, 0.0f, 1.0f));
            if (h < kWaterLevel) c = kWater;
            colour[size_t(y) * size + x] = c;
        }
    for (const PadDesc& pad : Pads()) {
        // North-west corner first, as rows count southwards. At 512 pixels the town's corner
        // (-270, 10) becomes about (166, 252.7).
        const glm::vec2 a = toPixel(pad.centre + glm::vec2(-pad.halfSize.x, pad.halfSize.y));
        const glm::vec2 b = toPixel(pad.centre + glm::vec2(pad.halfSize.x, -pad.halfSize.y));
        for (int y = std::max(0, int(a.y)); y < std::min(size, int(b.y)); ++y)
            for (int x = std::max(0, int(a.x)); x < std::min(size, int(b.x)); ++x)
                colour[size_t(y) * size + x] = glm::mix(colour[size_t(y) * size + x], kPad, 0.6f);
    }
    // Every rim first, then every road, so a junction reads as one piece.
    std::vector<float> rim(colour.size(), 0.0f);
    for (const auto& road : world.roads.roads()) {
        // The floor keeps thin roads visible in small pictures: at 256 pixels a 5 m half width is
        // only 0.83 pixels, so 1.1 is used.
        const float r = std::max(road.halfWidth() / metresPerPixel, kMinRoad);
        // Nothing is drawn between points, so they must lie close together for the discs to join
        // into a line.
        for (glm::vec2 p : road.points) Stamp(rim, size, toPixel(p), r + kRimWidth);
    }
    for (size_t i = 0; i < colour.size(); ++i) colour[i] = glm::mix(colour[i], kRim, 0.8f * rim[i]);
    // Later kinds cover earlier ones, so a street stays whole where a dirt or gravel road meets
    // it.
    for (RoadKind kind : {RoadKind::Gravel, RoadKind::Dirt, RoadKind::Street}) {
        std::vector<float> cover(colour.size(), 0.0f);
        for (const auto& road : world.roads.roads()) {
            if (road.kind != kind) continue;
            const float r = std::max(road.halfWidth() / metresPerPixel, kMinRoad);
            for (glm::vec2 p : road.points) Stamp(cover, size, toPixel(p), r);
        }
        for (size_t i = 0; i < colour.size(); ++i)
            colour[i] = glm::mix(colour[i], RoadColour(kind), cover[i]);
    }

    auto img = std::make_shared<ImageData>();
    img->width = img->height = size;
    img->rgba.resize(colour.size() * 4);
    for (size_t i = 0; i < colour.size(); ++i) {
        for (int k = 0; k < 3; ++k)
            img->rgba[i * 4 + k] =
                static_cast<uint8_t>(std::clamp(colour[i][k], 0.0f, 1.0f) * 255.0f + 0.5f);
        img->rgba[i * 4 + 3] = 255;
    }
    return img;
}

}  // namespace gh::ow
