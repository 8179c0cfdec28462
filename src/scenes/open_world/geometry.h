#pragma once
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/meshes/mesh_builder.h"
#include "game/openworld/scenery_batch.h"

namespace gh {
class GameObject;
class Scene;
}  // namespace gh

namespace gh::ow {

/// Static scenery is merged into one mesh per 96 m ground chunk and material, so the renderer
/// draws few meshes and still culls what is out of view. Pieces that may leave the mesh (trees
/// that fall or fade) make their chunk a SceneryBatch.
class ChunkedMeshes {
public:
    static constexpr float kChunk = 96.0f;

    /// The builder of the chunk holding `where` for `material` (vertex colours times it).
    MeshBuilder& At(const glm::vec3& where, const MaterialPtr& material);
    /// A piece of the chunk holding `where` for `material` that can leave it: `shape` adds its
    /// geometry in world space, and `object` gets the BatchPiece for it at Emit.
    void AddPiece(const glm::vec3& where, const MaterialPtr& material, SceneryBatch::Shape shape,
                  GameObject& object);
    /// One object a chunk and material, under a new root object `name`.
    GameObject& Emit(Scene& scene, const std::string& name, bool castShadows = true);

private:
    struct Part {
        MaterialPtr material;
        MeshBuilder fixed;
        std::vector<std::pair<SceneryBatch::Shape, GameObject*>> pieces;
    };
    Part& PartAt(const glm::vec3& where, const MaterialPtr& material);
    std::map<std::pair<std::pair<int, int>, Material*>, Part> parts_;
};

/// A quad facing up whatever order its corners come in.
void AddUpQuad(MeshBuilder& b, const glm::vec3& a, const glm::vec3& c1, const glm::vec3& c2,
               const glm::vec3& d, const glm::vec4& color);

/// A white material that shows the vertex colours, lit.
MaterialPtr VertexColourMaterial();
/// An unlit see-through marker material, drawn at any distance.
MaterialPtr MarkerMaterial(const glm::vec4& color);

/// A static object with a box collider: `size` around `centre`, turned `headingDeg`. The
/// collider is stationary: move the object only by giving it a body (as a knock does).
GameObject& AddSolidBox(Scene& scene, GameObject& parent, const std::string& name,
                        const glm::vec3& centre, const glm::vec3& size, float headingDeg = 0.0f);

/// A piece of scenery a truck can knock over: a box collider `size` around `centre` on a new
/// object, drawn by `shape` (in world space) with the chunk's batch for `material`.
GameObject& AddLoosePiece(Scene& scene, ChunkedMeshes& meshes, GameObject& parent,
                          const std::string& name, const glm::vec3& centre, const glm::vec3& size,
                          const MaterialPtr& material, SceneryBatch::Shape shape,
                          float headingDeg = 0.0f);

/// Model matrix at `pos`, turned `headingDeg` about the vertical.
glm::mat4 Placed(const glm::vec3& pos, float headingDeg);

}  // namespace gh::ow
