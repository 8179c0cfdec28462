#pragma once
#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace gh {

class MeshBuilder;

/// Unit-sized primitives centred on the origin unless said otherwise; flat-shaded.
MeshPtr MakeBox(const glm::vec3& size = glm::vec3(1.0f), const glm::vec4& color = glm::vec4(1.0f));
/// Axis along Y.
MeshPtr MakeCylinder(float radius = 0.5f, float height = 1.0f, int segments = 12,
                     const glm::vec4& color = glm::vec4(1.0f));
MeshPtr MakeSphere(float radius = 0.5f, int rings = 6, int segments = 10,
                   const glm::vec4& color = glm::vec4(1.0f));
/// In the XZ plane facing +Y, with UVs repeating `uvRepeat` times across.
MeshPtr MakePlane(float width, float depth, const glm::vec4& color = glm::vec4(1.0f),
                  float uvRepeat = 1.0f);
/// Guidance arrow lying flat, pointing along +Z, `length` long.
MeshPtr MakeArrow(float length = 2.0f, float width = 1.2f, float thickness = 0.25f,
                  const glm::vec4& color = glm::vec4(1.0f));
/// The same arrow added to `b`, through its transform.
void AddArrow(MeshBuilder& b, float length, float width, float thickness,
              const glm::vec4& color = glm::vec4(1.0f));

}  // namespace gh
