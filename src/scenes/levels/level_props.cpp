/*
 * Small helpers the level builders share for making a drawn object, an unseen solid box and the
 * plain material for vertex colours. Each object is created under its parent first and then posed
 * in world space, so callers pass world positions even for children.
 */
#include "scenes/levels/level_props.h"

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"

namespace gh {

GameObject& AddProp(Scene& scene, const std::string& name, const MeshPtr& mesh,
                    const MaterialPtr& material, const glm::vec3& position, float yawDeg,
                    GameObject* parent) {
    GameObject& o = scene.CreateObject(name, parent);
    o.transform().setPosition(position);
    o.transform().setEulerAngles({0.0f, yawDeg, 0.0f});
    o.AddComponent<MeshRenderer>(mesh, material);
    return o;
}

GameObject& AddSolidBox(Scene& scene, const std::string& name, const char* tag,
                        const glm::vec3& centre, const glm::vec3& size, float yawDeg,
                        GameObject* parent) {
    GameObject& o = scene.CreateObject(name, parent);
    o.tag = tag;
    o.transform().setPosition(centre);
    o.transform().setEulerAngles({0.0f, yawDeg, 0.0f});
    o.AddComponent<BoxCollider>().setSize(size);
    return o;
}

MaterialPtr VertexColourMaterial() {
    // White is the neutral tint, leaving the vertex colours as they are.
    return MakeMaterial(glm::vec4(1.0f));
}

}  // namespace gh
