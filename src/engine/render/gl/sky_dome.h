#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace gh {

/// The directions the sky is drawn over: rings of equal elevation from `kSkyDomeLowest`
/// (the sine under the horizon where it has turned to the ground's colour) up to the
/// zenith, a triangle list. Its colours are worked out at the vertices, so the rings crowd
/// where they change fastest: at the horizon and round the sun. One column of vertices
/// runs through the sun's bearing, and rings lie at its elevation and either side, so its
/// glow peaks on a vertex.
struct SkyDomeMesh {
    std::vector<glm::vec3> directions;  ///< unit length
    std::vector<uint16_t> indices;
};

/// The sine of the dome's lowest ring: the sky's colour has met the ground's by then.
inline constexpr float kSkyDomeLowest = -0.3f;

SkyDomeMesh BuildSkyDome(const glm::vec3& toSun, int columns = 64);

/// Appends to `out` the triangles of `indices` that the clipper could keep: those not wholly
/// beyond one plane of `viewProj`'s clip volume, the dome's directions placed `radius` from
/// `centre`. What is dropped draws nothing anyway; dropping it spares the vertex work and
/// clipping of the three quarters of the dome behind and beside the view.
void TrianglesInView(const std::vector<glm::vec3>& directions, const std::vector<uint16_t>& indices,
                     const glm::mat4& viewProj, const glm::vec3& centre, float radius,
                     std::vector<uint16_t>& out);

/// The sun's disc round `toSun`: a fan whose `weights` give how much of the disc's light
/// each vertex takes (1 inside, easing to 0 over its rim, 0 at the fan's edge).
struct SunDiscMesh {
    std::vector<glm::vec3> directions;
    std::vector<float> weights;
    std::vector<uint16_t> indices;
};

SunDiscMesh BuildSunDisc(const glm::vec3& toSun, int spokes = 32);

}  // namespace gh
