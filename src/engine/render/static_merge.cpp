/*
 * Walks the objects under a root, bakes their usable mesh renderers into one mesh per pair of
 * material and shadow flag, and hangs the results on the root. Collection finishes before the
 * first merged child is created, so the walk never meets its own output.
 */
#include "engine/render/static_merge.h"

#include <map>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/mesh_builder.h"

namespace gh {

namespace {

void Gather(GameObject& o, std::vector<MeshRenderer*>& out) {
    // An inactive object drops its whole subtree, including children that are active themselves.
    if (!o.activeSelf()) return;
    for (MeshRenderer* mr : o.GetComponents<MeshRenderer>())
        if (mr->enabled() && mr->mesh && mr->material && mr->mesh->valid()) out.push_back(mr);
    for (GameObject* child : o.children()) Gather(*child, out);
}

}  // namespace

int MergeStaticMeshes(GameObject& root) {
    std::vector<MeshRenderer*> found;
    Gather(root, found);
    glm::mat4 toRoot = glm::inverse(root.transform().worldMatrix());
    std::map<std::pair<Material*, bool>, MeshBuilder> groups;
    std::map<std::pair<Material*, bool>, MaterialPtr> materials;
    for (MeshRenderer* mr : found) {
        auto key = std::make_pair(mr->material.get(), mr->castShadows);
        MeshBuilder& b = groups[key];
        materials[key] = mr->material;
        // Vertices are taken into root's space, because the merged child stands under root and
        // inherits its transform again.
        b.setTransform(toRoot * mr->transform().worldMatrix());
        b.Append(*mr->mesh);
        mr->setEnabled(false);
    }
    for (auto& [key, builder] : groups) {
        GameObject& merged = root.scene().CreateObject("Merged", &root);
        auto& mr = merged.AddComponent<MeshRenderer>(builder.Build(), materials[key]);
        mr.castShadows = key.second;
    }
    return static_cast<int>(found.size());
}

}  // namespace gh
