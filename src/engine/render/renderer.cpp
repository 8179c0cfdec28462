#include "engine/render/renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/gl/gl.h"
#include "engine/render/gl/instance_batches.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/gl/particle_pass.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/gl/ui_pass.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_settings.h"
#include "engine/render/trail_renderer.h"

#if __has_include("engine/ui/ui_system.h")
#include "engine/ui/ui_system.h"
#define GH_RENDER_HAS_UI 1
#endif

namespace gh {

namespace {

/// What one frame draws, gathered from the scenes.
struct FrameContent {
    std::vector<DrawItem> items;
    std::vector<const ParticleEmitter*> emitters;
    std::vector<const TrailRenderer*> trails;
    const Light* light = nullptr;
    const RenderSettings* settings = nullptr;
};

const RenderSettings& DefaultSettings() {
    static const RenderSettings defaults;
    return defaults;
}

}  // namespace

struct Renderer::Impl {
    bool ok = false;
    ShaderProgram surface;
    ShaderProgram surfaceShadowed;
    ShaderProgram depth;
    ShaderProgram sky;
    MeshCache meshes;
    std::unique_ptr<TextureCache> textures;
    InstanceBatches instances;
    UiPass ui;
    ParticlePass particles;
    ShadowMap shadow;
    GLuint emptyVao = 0;
    GLuint samplerRepeat = 0;
    GLuint samplerClamp = 0;
    int width = 0;
    int height = 0;
    int shadowSize = 2048;
    int64_t frame = 0;
    RenderStats stats;
    FrameContent content;
    UiDrawList uiList;

    bool Init();
    ~Impl();
    void Collect(Engine& engine, const Frustum& view);
    void DrawScene(Engine& engine, Camera& cam);
    void DrawBatches(ShaderProgram& p, const std::vector<Batch>& batches, bool shadowed,
                     const glm::vec2& fog);
    void SetMaterial(ShaderProgram& p, const Material& m, bool shadowed);
};

bool Renderer::Impl::Init() {
    if (!surface.Build("surface", shaders::kSurfaceVertex, shaders::kSurfaceFragment,
                       "#define SHADOWS 0\n") ||
        !surfaceShadowed.Build("surface+shadow", shaders::kSurfaceVertex,
                               shaders::kSurfaceFragment, "#define SHADOWS 1\n") ||
        !depth.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment) ||
        !sky.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment) || !ui.Init() ||
        !particles.Init() || !instances.Init())
        return false;
    textures = std::make_unique<TextureCache>();
    glGenVertexArrays(1, &emptyVao);
    glGenSamplers(1, &samplerRepeat);
    glSamplerParameteri(samplerRepeat, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(samplerRepeat, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(samplerRepeat, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(samplerRepeat, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenSamplers(1, &samplerClamp);
    glSamplerParameteri(samplerClamp, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(samplerClamp, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(samplerClamp, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(samplerClamp, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GLint vp[4] = {};
    glGetIntegerv(GL_VIEWPORT, vp);
    width = vp[2];
    height = vp[3];
    return true;
}

Renderer::Impl::~Impl() {
    if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
    if (samplerRepeat) glDeleteSamplers(1, &samplerRepeat);
    if (samplerClamp) glDeleteSamplers(1, &samplerClamp);
}

void Renderer::Impl::Collect(Engine& engine, const Frustum& view) {
    FrameContent& c = content;
    c.items.clear();
    c.emitters.clear();
    c.trails.clear();
    c.light = nullptr;
    c.settings = nullptr;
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
                    float det = glm::determinant(basis);
                    if (std::abs(det) < 1e-12f) continue;  // scaled to nothing
                    Aabb box = gpu->bounds.transformed(world);
                    DrawItem item{gpu, mr->material.get(), world,
                                  glm::transpose(glm::inverse(basis)), mr->castShadows,
                                  view.Intersects(box), 0.0f};
                    c.items.push_back(item);
                } else if (auto* pe = dynamic_cast<ParticleEmitter*>(comp)) {
                    if (!pe->particles().empty()) c.emitters.push_back(pe);
                } else if (auto* tr = dynamic_cast<TrailRenderer*>(comp)) {
                    if (tr->mesh() && !tr->mesh()->indices.empty()) c.trails.push_back(tr);
                } else if (auto* l = dynamic_cast<Light*>(comp)) {
                    if (!c.light) c.light = l;
                } else if (auto* rs = dynamic_cast<RenderSettings*>(comp)) {
                    if (!c.settings) c.settings = rs;
                }
            }
        }
    };
    if (engine.hasActiveScene()) visit(engine.activeScene());
    visit(engine.persistentScene());
}

void Renderer::Impl::SetMaterial(ShaderProgram& p, const Material& m, bool shadowed) {
    glUniform4fv(p.uniform("uColor"), 1, &m.color[0]);
    glUniform3fv(p.uniform("uEmissive"), 1, &m.emissive[0]);
    glUniform1i(p.uniform("uUnlit"), m.unlit ? 1 : 0);
    glm::vec4 uvx(m.textureScale, m.textureOffset);
    glUniform4fv(p.uniform("uUvTransform"), 1, &uvx[0]);
    if (shadowed) glUniform1i(p.uniform("uReceiveShadows"), m.receiveShadows ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures->Get(m.texture, true, frame));
    glBindSampler(0, samplerRepeat);
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

void Renderer::Impl::DrawBatches(ShaderProgram& p, const std::vector<Batch>& batches,
                                 bool shadowed, const glm::vec2& fog) {
    const Material* current = nullptr;
    for (const Batch& b : batches) {
        if (b.material != current) {
            SetMaterial(p, *b.material, shadowed);
            // A material without fog gets an empty range.
            glm::vec2 f = b.material->fog ? fog : glm::vec2(0.0f);
            glUniform2fv(p.uniform("uFogRange"), 1, &f[0]);
            current = b.material;
        }
        instances.Draw(b);
        ++stats.drawCalls;
        stats.instances += b.count;
        stats.triangles += b.count * b.gpu->indexCount / 3;
    }
}

void Renderer::Impl::DrawScene(Engine& engine, Camera& cam) {
    float aspect = height > 0 ? static_cast<float>(width) / height : 1.0f;
    glm::mat4 view = cam.viewMatrix();
    glm::mat4 proj = cam.projectionMatrix(aspect);
    glm::mat4 viewProj = proj * view;
    glm::vec3 camPos = cam.transform().position();
    Collect(engine, Frustum(viewProj));
    const RenderSettings& rs = content.settings ? *content.settings : DefaultSettings();

    glm::vec3 lightDir = content.light ? content.light->transform().forward()
                                       : glm::normalize(glm::vec3(-0.35f, -0.8f, -0.45f));
    glm::vec3 sunColor = content.light
                             ? content.light->color * content.light->intensity
                             : glm::vec3(1.0f, 0.96f, 0.88f);
    glm::vec3 toSun = -glm::normalize(lightDir);
    float far = cam.farClip;
    glm::vec2 fog(0.0f);
    if (rs.fog) {
        fog.x = rs.fogStart > 0.0f ? rs.fogStart : far * 0.45f;
        fog.y = rs.fogEnd > 0.0f ? rs.fogEnd : far * 0.98f;
    }

    // Opaque in view, sorted so each material and mesh pair becomes one instanced draw.
    std::vector<const DrawItem*> opaque, blended, casters;
    stats.culled = 0;
    for (const DrawItem& it : content.items) {
        if (it.visible)
            (it.material->transparent || it.material->color.a < 1.0f ? blended : opaque)
                .push_back(&it);
        else
            ++stats.culled;
    }
    auto byBatch = [](const DrawItem* a, const DrawItem* b) {
        if (a->material != b->material) return a->material < b->material;
        return a->gpu < b->gpu;
    };
    std::sort(opaque.begin(), opaque.end(), byBatch);

    bool shadows = engine.quality.level == 1 && engine.quality.shadows && content.light &&
                   content.light->castShadows && shadowSize > 0 && shadow.Ensure(shadowSize);
    glm::mat4 lightViewProj(1.0f);
    instances.Clear();
    std::vector<Batch> casterBatches;
    if (shadows) {
        float dist = std::min(rs.shadowDistance, far);
        lightViewProj = FitShadowViewProj(view, cam.fieldOfView, aspect, cam.nearClip, dist,
                                          lightDir, shadowSize);
        Frustum lf(lightViewProj);
        for (const DrawItem& it : content.items)
            if (it.castShadows && !it.material->transparent && !it.material->unlit &&
                lf.Intersects(it.gpu->bounds.transformed(it.world)))
                casters.push_back(&it);
        std::sort(casters.begin(), casters.end(), [](const DrawItem* a, const DrawItem* b) {
            return a->gpu < b->gpu;
        });
        // Depth needs no material: batch casters by mesh alone.
        for (size_t i = 0; i < casters.size();) {
            size_t j = i;
            std::vector<const DrawItem*> run;
            while (j < casters.size() && casters[j]->gpu == casters[i]->gpu) run.push_back(casters[j++]);
            for (Batch b : instances.Add(run)) {
                b.material = nullptr;
                if (!casterBatches.empty() && casterBatches.back().gpu == b.gpu)
                    casterBatches.back().count += b.count;
                else
                    casterBatches.push_back(b);
            }
            i = j;
        }
    }
    std::vector<Batch> batches = instances.Add(opaque);
    // Blended things far to near, one draw each.
    for (auto* it : blended) {
        glm::vec3 centre = it->gpu->bounds.transformed(it->world).center();
        const_cast<DrawItem*>(it)->distance = glm::distance(centre, camPos);
    }
    std::sort(blended.begin(), blended.end(),
              [](const DrawItem* a, const DrawItem* b) { return a->distance > b->distance; });
    std::vector<std::vector<Batch>> blendedBatches;
    for (auto* it : blended) blendedBatches.push_back(instances.Add({it}));
    // Trails are already in world space.
    std::vector<DrawItem> trailItems;
    trailItems.reserve(content.trails.size());
    for (const TrailRenderer* t : content.trails)
        if (GpuMesh* g = meshes.Get(t->mesh(), frame))
            trailItems.push_back({g, t->material.get(), glm::mat4(1.0f), glm::mat3(1.0f), false,
                                  true, 0.0f});
    std::vector<Batch> trailBatches;
    for (const DrawItem& it : trailItems)
        if (it.material)
            for (const Batch& b : instances.Add({&it})) trailBatches.push_back(b);
    instances.Upload();

    stats.shadowPass = false;
    if (shadows) {
        shadow.Begin();
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LESS);
        glDisable(GL_CULL_FACE);  // thin and open meshes cast too
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 3.0f);
        depth.Use();
        glUniformMatrix4fv(depth.uniform("uViewProj"), 1, GL_FALSE, &lightViewProj[0][0]);
        for (const Batch& b : casterBatches) {
            instances.Draw(b);
            ++stats.drawCalls;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        stats.shadowPass = true;
    }

    glViewport(0, 0, width, height);
    glm::vec4 clear = cam.clearToSky ? glm::vec4(rs.skyHorizon, 1.0f) : cam.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);

    ShaderProgram& p = shadows ? surfaceShadowed : surface;
    p.Use();
    glUniformMatrix4fv(p.uniform("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    glUniform3fv(p.uniform("uSunDir"), 1, &toSun[0]);
    glUniform3fv(p.uniform("uSunColor"), 1, &sunColor[0]);
    glm::vec3 ambientGround = rs.ambientColor * 0.62f + rs.groundColor * 0.08f;
    glUniform3fv(p.uniform("uAmbientSky"), 1, &rs.ambientColor[0]);
    glUniform3fv(p.uniform("uAmbientGround"), 1, &ambientGround[0]);
    glUniform3fv(p.uniform("uCameraPos"), 1, &camPos[0]);
    glUniform3fv(p.uniform("uFogColor"), 1, &rs.skyHorizon[0]);
    glUniform2fv(p.uniform("uFogRange"), 1, &fog[0]);
    glUniform1i(p.uniform("uTexture"), 0);
    if (shadows) {
        glUniformMatrix4fv(p.uniform("uLightViewProj"), 1, GL_FALSE, &lightViewProj[0][0]);
        glUniform1i(p.uniform("uShadowMap"), 1);
        glUniform1f(p.uniform("uShadowTexel"), 1.0f / shadowSize);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadow.texture());
        glBindSampler(1, 0);
        glActiveTexture(GL_TEXTURE0);
    }
    auto drawWithFog = [&](const std::vector<Batch>& bs) { DrawBatches(p, bs, shadows, fog); };
    drawWithFog(batches);

    if (cam.clearToSky) {
        glm::mat4 inv = glm::inverse(viewProj);
        sky.Use();
        glUniformMatrix4fv(sky.uniform("uInvViewProj"), 1, GL_FALSE, &inv[0][0]);
        glUniform3fv(sky.uniform("uZenith"), 1, &rs.skyZenith[0]);
        glUniform3fv(sky.uniform("uHorizon"), 1, &rs.skyHorizon[0]);
        glUniform3fv(sky.uniform("uGround"), 1, &rs.groundColor[0]);
        glUniform3fv(sky.uniform("uSunDir"), 1, &toSun[0]);
        glUniform3fv(sky.uniform("uSunColor"), 1, &sunColor[0]);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthMask(GL_TRUE);
        ++stats.drawCalls;
    }

    // Blended surfaces and trails: depth-tested, not depth-written.
    if (!blended.empty() || !trailBatches.empty()) {
        p.Use();
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -2.0f);  // trails lie on the ground they mark
        drawWithFog(trailBatches);
        glDisable(GL_POLYGON_OFFSET_FILL);
        for (const auto& bs : blendedBatches) drawWithFog(bs);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    if (!content.emitters.empty()) {
        ViewInfo vi;
        vi.viewProj = viewProj;
        vi.cameraPos = camPos;
        vi.cameraRight = cam.transform().right();
        vi.cameraUp = cam.transform().up();
        vi.fogColor = rs.skyHorizon;
        vi.fogRange = fog;
        vi.lightTint = glm::min(rs.ambientColor + sunColor * 0.55f, glm::vec3(1.2f));
        particles.Draw(content.emitters, vi, engine.quality.level == 1 ? 1.0f : 0.5f);
        ++stats.drawCalls;
    }
    glBindVertexArray(0);
}

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {
    impl_->ok = impl_->Init();
    if (!impl_->ok) Log::Warn("renderer: shaders did not build; drawing only the UI clear");
}

Renderer::~Renderer() = default;

void Renderer::setTargetSize(int width, int height) {
    impl_->width = width;
    impl_->height = height;
}

void Renderer::setShadowMapSize(int texels) { impl_->shadowSize = std::max(0, texels); }

const RenderStats& Renderer::stats() const { return impl_->stats; }

void Renderer::DrawClearOnly() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, impl_->width, impl_->height);
    glClearColor(0.2f, 0.2f, 0.22f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::DrawUiList(const UiDrawList& list) {
    Impl& r = *impl_;
    if (!r.ok) return;
    r.stats.uiQuads += r.ui.Draw(list, r.width, r.height, *r.textures, r.samplerClamp, r.frame);
}

void Renderer::Draw(Engine& engine) {
    Impl& r = *impl_;
    ++r.frame;
    r.stats = RenderStats{};
    if (!r.ok) {
        DrawClearOnly();
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Camera* cam = Camera::main(engine);
    if (cam) {
        r.DrawScene(engine, *cam);
    } else {
        DrawClearOnly();
    }
#ifdef GH_RENDER_HAS_UI
    if (auto* uiSystem = engine.system<UiSystem>()) {
        r.uiList.cmds.clear();
        uiSystem->BuildDrawList(r.width, r.height, r.uiList);
        DrawUiList(r.uiList);
    }
#endif
    if (r.frame % 120 == 0) {
        r.meshes.Sweep();
        r.textures->Sweep(r.frame);
    }
}

}  // namespace gh
