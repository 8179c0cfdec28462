#include "engine/render/gl/frame_content.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/frustum.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_settings.h"
#include "engine/render/trail_renderer.h"

namespace gh {

void FrameContent::Collect(Engine& engine, const Frustum& view, const glm::vec3& cameraPos,
                           MeshCache& meshes, int64_t frame) {
    items.clear();
    emitters.clear();
    trails.clear();
    light = nullptr;
    settings = nullptr;
    auto visit = [&](Scene& scene) {
        for (GameObject* o : scene.objects()) {
            if (o->destroyed() || !o->activeInHierarchy()) continue;
            for (Component* comp : o->GetComponents<Component>()) {
                if (!comp->enabled()) continue;
                if (auto* mr = dynamic_cast<MeshRenderer*>(comp)) {
                    if (!mr->mesh || !mr->material) continue;
                    GpuMesh* gpu = meshes.Get(mr->mesh, frame);
                    if (!gpu) continue;
                    glm::mat4 world = o->transform().worldMatrix();
                    glm::mat3 basis(world);
                    if (std::abs(glm::determinant(basis)) < 1e-12f) continue;  // scaled to nothing
                    Aabb box = gpu->bounds.transformed(world);
                    items.push_back({gpu, mr->material.get(), world,
                                     glm::transpose(glm::inverse(basis)), mr->castShadows,
                                     view.Intersects(box), glm::distance(box.center(), cameraPos),
                                     box});
                } else if (auto* pe = dynamic_cast<ParticleEmitter*>(comp)) {
                    if (!pe->particles().empty()) emitters.push_back(pe);
                } else if (auto* tr = dynamic_cast<TrailRenderer*>(comp)) {
                    if (tr->mesh() && !tr->mesh()->indices.empty() && tr->material)
                        trails.push_back(tr);
                } else if (auto* l = dynamic_cast<Light*>(comp)) {
                    if (!light) light = l;
                } else if (auto* rs = dynamic_cast<RenderSettings*>(comp)) {
                    if (!settings) settings = rs;
                }
            }
        }
    };
    if (engine.hasActiveScene()) visit(engine.activeScene());
    visit(engine.persistentScene());
}

}  // namespace gh
