#include "engine/render/gl/frame_content.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/frustum.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_component.h"
#include "engine/render/render_settings.h"
#include "engine/render/trail_renderer.h"

namespace gh {

namespace {

// What is left of an outline's contrast against the sky where fog is deepest.
constexpr float kOutlineInFog = 0.35f;

}  // namespace

void FrameContent::AddRenderer(const MeshRenderer& mr, const View& view, MeshCache& meshes,
                               int64_t frame) {
    if (!mr.mesh || !mr.material) return;
    const bool textured = mr.material->texture != nullptr;
    GpuMesh* gpu = meshes.Get(mr.mesh, frame, textured);
    if (!gpu) return;
    glm::mat4 world = mr.transform().worldMatrix();
    glm::mat3 basis(world);
    if (std::abs(glm::determinant(basis)) < 1e-12f) return;  // scaled to nothing
    Aabb box = gpu->bounds.transformed(world);
    const bool visible = view.frustum.Intersects(box);
    // Out of view it may still cast a shadow into it; else it is done with.
    const bool caster = mr.castShadows && view.shadows;
    if (!visible && !caster) {
        ++culled;
        return;
    }
    bool moving = false;
    if (caster) {
        // A renderer seen for the first time counts as still: a scene's scenery goes straight
        // into the cached shadow layer. A change of level of detail is no move.
        auto [m, fresh] =
            motion_.try_emplace(&mr, Motion{world, gpu, gpu->version, frame - kStillFrames, frame});
        Motion& mo = m->second;
        if (!fresh && (mo.world != world || mo.gpu != gpu || mo.version != gpu->version))
            mo = {world, gpu, gpu->version, frame, frame};
        mo.seen = frame;
        moving = frame - mo.changed < kStillFrames;
    }
    if (mr.mesh->coarser) {
        float distance =
            glm::distance(glm::clamp(view.cameraPos, box.min, box.max), view.cameraPos);
        float beyond = distance / view.coarserBeyondPerMetre;
        // What fog leaves of a detail's contrast, at the nearest point (the clearest), on the
        // curve the surface shader thickens it by. Never all of it: the sky above the horizon
        // is paler than the fog, so an outline shows against it however deep in fog.
        float seen = 1.0f;
        const glm::vec2 fog = view.fogRange;
        if (mr.material->fog && fog.y > fog.x) {
            float f = std::clamp((distance - fog.x) / (fog.y - fog.x), 0.0f, 1.0f);
            seen = std::max(1.0f - f * (1.0f + f * (1.0f - f)), kOutlineInFog);
        }
        float scale =
            std::max({glm::length(basis[0]), glm::length(basis[1]), glm::length(basis[2])}) * seen;
        const MeshPtr* pick = &mr.mesh;
        while ((*pick)->coarser && (*pick)->coarserError * scale < beyond) pick = &(*pick)->coarser;
        if (pick != &mr.mesh)
            if (GpuMesh* coarse = meshes.Get(*pick, frame, textured)) gpu = coarse;
    }
    items.push_back({gpu, mr.material.get(), world, mr.castShadows, visible,
                     glm::distance(box.center(), view.cameraPos), box, &mr, moving, false});
}

void FrameContent::Collect(Engine& engine, const View& view, MeshCache& meshes, int64_t frame) {
    items.clear();
    culled = 0;
    emitters.clear();
    trails.clear();
    light = nullptr;
    settings = nullptr;
    Scene* active = engine.hasActiveScene() ? &engine.activeScene() : nullptr;
    Scene* persistent = &engine.persistentScene();
    // The sun and the look come from the active scene before the persistent one.
    const Light* persistentLight = nullptr;
    const RenderSettings* persistentSettings = nullptr;
    // Listed means enabled and active: no walk up each object's parents.
    for (RenderComponent* rc : RenderComponent::listed(engine)) {
        Scene* scene = &rc->scene();
        if ((scene != active && scene != persistent) || rc->gameObject().destroyed()) continue;
        switch (rc->kind()) {
            case RenderComponent::Kind::Mesh:
                AddRenderer(static_cast<const MeshRenderer&>(*rc), view, meshes, frame);
                break;
            case RenderComponent::Kind::Particles: {
                auto* pe = static_cast<const ParticleEmitter*>(rc);
                if (!pe->particles().empty()) emitters.push_back(pe);
                break;
            }
            case RenderComponent::Kind::Trail: {
                auto* tr = static_cast<const TrailRenderer*>(rc);
                if (tr->mesh() && !tr->mesh()->indices.empty() && tr->material)
                    trails.push_back(tr);
                break;
            }
            case RenderComponent::Kind::Light: {
                const Light*& slot = scene == active ? light : persistentLight;
                if (!slot) slot = static_cast<const Light*>(rc);
                break;
            }
            case RenderComponent::Kind::Settings: {
                const RenderSettings*& slot = scene == active ? settings : persistentSettings;
                if (!slot) slot = static_cast<const RenderSettings*>(rc);
                break;
            }
        }
    }
    if (!light) light = persistentLight;
    if (!settings) settings = persistentSettings;
    if (frame % 120 == 0)
        std::erase_if(motion_, [&](const auto& kv) { return frame - kv.second.seen > 120; });
}

}  // namespace gh
