#include "engine/render/gl/sky_dome.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace gh {

namespace {

// Elevations (degrees) of the dome's rings before the sun's are added: close together at
// the horizon, where the haze meets the blue and the cloud layer runs out, and under it,
// down to where the ground's colour is reached (a sine of -0.25).
constexpr float kRings[] = {-14.48f, -11.0f, -7.5f, -4.5f, -2.2f, -0.8f, 0.0f,  1.0f,
                            2.2f,    3.6f,   5.2f,  7.0f,  9.5f,  12.5f, 16.0f, 20.5f,
                            26.0f,   33.0f,  41.0f, 50.0f, 60.0f, 71.0f, 82.0f};
// Round the sun's elevation, for its glow.
constexpr float kSunRings[] = {-6.0f, -3.0f, 0.0f, 3.0f, 6.0f};

// The disc's light as the sky shader had it: full within acos 0.9996, none past acos 0.99935.
float DiscWeight(float angle) {
    return std::clamp((std::cos(angle) - 0.99935f) * 4000.0f, 0.0f, 1.0f);
}

}  // namespace

SkyDomeMesh BuildSkyDome(const glm::vec3& toSun, int columns) {
    columns = std::max(columns, 8);
    const float lowest = glm::degrees(std::asin(kSkyDomeLowest));
    const float sunElevation =
        glm::degrees(std::asin(std::clamp(glm::normalize(toSun).y, -1.0f, 1.0f)));
    const float bearing = std::atan2(toSun.z, toSun.x);

    std::vector<float> sun;
    for (float d : kSunRings)
        if (sunElevation + d > lowest && sunElevation + d < 88.0f) sun.push_back(sunElevation + d);
    std::vector<float> rings{lowest};
    for (float e : kRings)
        if (std::none_of(sun.begin(), sun.end(), [&](float s) { return std::abs(s - e) < 1.0f; }))
            rings.push_back(e);
    rings.insert(rings.end(), sun.begin(), sun.end());
    std::sort(rings.begin(), rings.end());

    SkyDomeMesh m;
    for (float e : rings)
        for (int c = 0; c < columns; ++c) {
            const float a = bearing + glm::two_pi<float>() * c / columns;
            const float r = std::cos(glm::radians(e));
            m.directions.push_back({r * std::cos(a), std::sin(glm::radians(e)), r * std::sin(a)});
        }
    const auto zenith = static_cast<uint16_t>(m.directions.size());
    m.directions.push_back({0.0f, 1.0f, 0.0f});
    for (size_t ring = 0; ring < rings.size(); ++ring)
        for (int c = 0; c < columns; ++c) {
            const int next = (c + 1) % columns;
            const auto at = [&](size_t r, int col) {
                return static_cast<uint16_t>(r * columns + col);
            };
            if (ring + 1 == rings.size()) {
                m.indices.insert(m.indices.end(), {at(ring, c), at(ring, next), zenith});
                continue;
            }
            m.indices.insert(m.indices.end(),
                             {at(ring, c), at(ring, next), at(ring + 1, c), at(ring + 1, c),
                              at(ring, next), at(ring + 1, next)});
        }
    return m;
}

void TrianglesInView(const std::vector<glm::vec3>& directions, const std::vector<uint16_t>& indices,
                     const glm::mat4& viewProj, const glm::vec3& centre, float radius,
                     std::vector<uint16_t>& out) {
    // A bit for each clip plane a vertex lies beyond. A triangle is a blend of its corners
    // in clip space, so if all three lie beyond one plane, all of it does.
    std::vector<uint8_t> beyond(directions.size());
    for (size_t i = 0; i < directions.size(); ++i) {
        const glm::vec4 p = viewProj * glm::vec4(centre + directions[i] * radius, 1.0f);
        beyond[i] = static_cast<uint8_t>((p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 |
                                         (p.y > p.w) << 3 | (p.z < -p.w) << 4 | (p.z > p.w) << 5);
    }
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint16_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (beyond[a] & beyond[b] & beyond[c]) continue;
        out.insert(out.end(), {a, b, c});
    }
}

SunDiscMesh BuildSunDisc(const glm::vec3& toSun, int spokes) {
    spokes = std::max(spokes, 8);
    const glm::vec3 centre = glm::normalize(toSun);
    // Two directions across the disc.
    const glm::vec3 helper = std::abs(centre.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 side = glm::normalize(glm::cross(helper, centre));
    const glm::vec3 up = glm::cross(centre, side);
    // The rim's ease lies between the last two full and empty rings, so the fan's edge
    // meets the sky with nothing to add.
    const float rings[] = {glm::radians(0.9f), std::acos(0.9996f), std::acos(0.999475f),
                           std::acos(0.99935f)};
    SunDiscMesh m;
    m.directions.push_back(centre);
    m.weights.push_back(1.0f);
    for (float angle : rings)
        for (int s = 0; s < spokes; ++s) {
            const float a = glm::two_pi<float>() * s / spokes;
            m.directions.push_back(centre * std::cos(angle) +
                                   (side * std::cos(a) + up * std::sin(a)) * std::sin(angle));
            m.weights.push_back(DiscWeight(angle));
        }
    auto at = [&](int ring, int s) {
        return static_cast<uint16_t>(1 + ring * spokes + s % spokes);
    };
    for (int s = 0; s < spokes; ++s) {
        m.indices.insert(m.indices.end(), {0, at(0, s), at(0, s + 1)});
        for (int ring = 0; ring + 1 < 4; ++ring)
            m.indices.insert(m.indices.end(),
                             {at(ring, s), at(ring + 1, s), at(ring, s + 1), at(ring, s + 1),
                              at(ring + 1, s), at(ring + 1, s + 1)});
    }
    return m;
}

}  // namespace gh
