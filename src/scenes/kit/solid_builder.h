#pragma once
#include <array>
#include <glm/glm.hpp>

#include "engine/render/meshes/mesh_builder.h"

namespace gh {

/// MeshBuilder with the solids the vehicle models are made of, given by their extents.
class SolidBuilder : public MeshBuilder {
public:
    /// An axis-aligned box from `lo` to `hi`.
    void Box(const glm::vec3& lo, const glm::vec3& hi, const glm::vec4& color);
    /// A six-faced solid from its bottom corners then its top corners, each four going
    /// round the same way; faces are turned outwards whatever that way is.
    void Hexa(const std::array<glm::vec3, 8>& c, const glm::vec4& color);
    /// The quad a b c d (going round it) shrunk by `inset` (share of each edge taken off
    /// both ends) and pushed `lift` out towards `outward`: windows, stripes and grilles on a
    /// face. It faces `outward` whichever way the corners go round.
    void Decal(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const glm::vec3& outward,
               glm::vec2 inset, float lift, const glm::vec4& color);
    /// A cylinder between two points.
    void Rod(const glm::vec3& from, const glm::vec3& to, float radius, int segments,
             const glm::vec4& color);
};

}  // namespace gh
