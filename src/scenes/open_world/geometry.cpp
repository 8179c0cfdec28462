/*
 * Helpers for building scenery. ChunkedMeshes collects geometry by ground cell and material
 * through At and AddPiece, and Emit turns each collected part into one object, with a SceneryBatch
 * where pieces may come loose. The free functions supply the materials, upward quads, box
 * colliders and placement matrices that the builders share.
 */
#include "scenes/open_world/geometry.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/openworld/batch_piece.h"

namespace gh::ow {

ChunkedMeshes::Part& ChunkedMeshes::PartAt(const glm::vec3& where, const MaterialPtr& material) {
    // floor, not a plain cast: x = -10 belongs to cell -1, whereas truncation would put it in cell
    // 0 and make that cell twice as wide.
    const std::pair<int, int> cell{static_cast<int>(std::floor(where.x / kChunk)),
                                   static_cast<int>(std::floor(where.z / kChunk))};
    // Materials are told apart by address, so geometry meant to merge must be added with the same
    // MaterialPtr. A map never moves its entries, so a builder returned by At stays valid while
    // other cells are added, until Emit clears them.
    Part& part = parts_[{cell, material.get()}];
    part.material = material;
    return part;
}

MeshBuilder& ChunkedMeshes::At(const glm::vec3& where, const MaterialPtr& material) {
    return PartAt(where, material).fixed;
}

void ChunkedMeshes::AddPiece(const glm::vec3& where, const MaterialPtr& material,
                             SceneryBatch::Shape shape, GameObject& object) {
    PartAt(where, material).pieces.emplace_back(std::move(shape), &object);
}

GameObject& ChunkedMeshes::Emit(Scene& scene, const std::string& name, bool castShadows) {
    GameObject& root = scene.CreateObject(name);
    int i = 0;
    for (auto& [key, part] : parts_) {
        // Asking At for a builder creates the part even if nothing is then added; such parts get
        // no object and use up no number.
        if (part.fixed.empty() && part.pieces.empty()) continue;
        GameObject& o = scene.CreateObject(name + std::to_string(i++), &root);
        MeshPtr mesh;
        if (part.pieces.empty()) {
            mesh = part.fixed.Build();
        } else {
            auto& batch = o.AddComponent<SceneryBatch>();
            if (!part.fixed.empty()) batch.fixed = part.fixed.Build();
            // Every piece must be in the batch before Build makes the mesh. The index Add returns
            // is how the object later finds its own geometry.
            for (auto& [shape, object] : part.pieces) {
                auto& piece = object->AddComponent<BatchPiece>();
                piece.batch = &batch;
                piece.index = batch.Add(std::move(shape));
            }
            mesh = batch.Build();
        }
        auto& r = o.AddComponent<MeshRenderer>(std::move(mesh), part.material);
        r.castShadows = castShadows;
    }
    parts_.clear();
    return root;
}

void AddUpQuad(MeshBuilder& b, const glm::vec3& a, const glm::vec3& c1, const glm::vec3& c2,
               const glm::vec3& d, const glm::vec4& color) {
    // Only the first three corners decide. For (0,0,0), (1,0,0), (1,0,1) the cross product is
    // (0,-1,0), facing down, so the corners are passed in reverse, which keeps the outline and
    // flips the face.
    if (glm::cross(c1 - a, c2 - a).y >= 0.0f)
        b.AddQuad(a, c1, c2, d, color);
    else
        b.AddQuad(d, c2, c1, a, color);
}

MaterialPtr VertexColourMaterial() {
    return MakeMaterial(glm::vec4(1.0f));
}

MaterialPtr MarkerMaterial(const glm::vec4& color) {
    auto m = MakeMaterial(color);
    m->unlit = true;
    m->transparent = color.a < 1.0f;
    m->doubleSided = true;
    m->fog = false;
    m->receiveShadows = false;
    return m;
}

GameObject& AddSolidBox(Scene& scene, GameObject& parent, const std::string& name,
                        const glm::vec3& centre, const glm::vec3& size, float headingDeg) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.transform().setPosition(centre);
    o.transform().setEulerAngles({0.0f, headingDeg, 0.0f});
    auto& box = o.AddComponent<BoxCollider>();
    box.setSize(size);
    // Scenery stays where it is built: the physics then never polls it for moves. A piece
    // knocked loose moves with the body it is given, which the physics follows instead.
    box.setStationary(true);
    return o;
}

GameObject& AddLoosePiece(Scene& scene, ChunkedMeshes& meshes, GameObject& parent,
                          const std::string& name, const glm::vec3& centre, const glm::vec3& size,
                          const MaterialPtr& material, SceneryBatch::Shape shape,
                          float headingDeg) {
    GameObject& o = AddSolidBox(scene, parent, name, centre, size, headingDeg);
    // The centre picks the chunk, so a piece that overhangs a border is still drawn whole by one
    // batch. The shape is in world space and does not follow the object: it must already match the
    // box's place and heading.
    meshes.AddPiece(centre, material, std::move(shape), o);
    return o;
}

glm::mat4 Placed(const glm::vec3& pos, float headingDeg) {
    // The turn applies first, about the model's own origin, and then the move: at heading 90 a
    // point at (0,0,1) ends up at pos + (1,0,0).
    return glm::rotate(glm::translate(glm::mat4(1.0f), pos), glm::radians(headingDeg),
                       glm::vec3(0, 1, 0));
}

}  // namespace gh::ow
