#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace gh {

class GameObject;
class Scene;

/// A drawn object at a world pose (yaw about +Y, in degrees), under `parent` when given.
GameObject& AddProp(Scene& scene, const std::string& name, const MeshPtr& mesh,
                    const MaterialPtr& material, const glm::vec3& position, float yawDeg = 0.0f,
                    GameObject* parent = nullptr);

/// A static box collider (no mesh) centred at `centre`, turned `yawDeg` about +Y.
GameObject& AddSolidBox(Scene& scene, const std::string& name, const char* tag,
                        const glm::vec3& centre, const glm::vec3& size, float yawDeg = 0.0f,
                        GameObject* parent = nullptr);

/// The material that shows a mesh's own vertex colours, lit.
MaterialPtr VertexColourMaterial();

}  // namespace gh
