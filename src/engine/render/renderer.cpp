#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/gl/frame_content.h"
#include "engine/render/gl/gl.h"
#include "engine/render/gl/instance_batches.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/gl/particle_pass.h"
#include "engine/render/gl/scaled_view.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/shadow_layers.h"
#include "engine/render/gl/sky_look.h"
#include "engine/render/gl/surface_programs.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/gl/ui_pass.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/ui_system.h"

namespace gh {

namespace {

const RenderSettings& DefaultSettings() {
    static const RenderSettings defaults;
    return defaults;
}

bool Blended(const Material& m) {
    return m.transparent || m.color.a < 1.0f;
}

// The opaque pass goes to the rasteriser in up to kMaxParts flushes of at least this many
// triangles.
constexpr int kTrianglesPerPart = 6000;
constexpr int kMaxParts = 3;

}  // namespace

/// Where a frame is seen from.
struct FrameView {
    float aspect = 1.0f;
    glm::mat4 view{1.0f};
    glm::mat4 viewProj{1.0f};
    glm::vec3 cameraPos{0.0f};
    float pixelsPerRadian = 1.0f;
};

/// What the shadow pass draws this frame.
struct ShadowPlan {
    Sphere reach;              ///< surfaces in it receive shadows
    std::vector<Batch> still;  ///< only when the cached map must be drawn again
    std::vector<Batch> movers;
    bool stillStale = false;
    uint64_t stillSet = 0;
    glm::vec2 moversLo{1.0f}, moversHi{-1.0f};  ///< the movers in the light's clip x, y
    /// Surfaces nearer than this read the map filtered: beyond, a texel covers too few pixels
    /// for its steps to show.
    float filteredWithin = 0.0f;
};

/// The view's draws, in the order they go.
struct SurfacePlan {
    std::vector<Batch> opaque;
    std::vector<Batch> trails;
    std::vector<Batch> blended;
};

struct Renderer::Impl {
    bool ok = false;
    SurfacePrograms surfaces;
    ShaderProgram depth;
    SkyLook skyLook;
    MeshCache meshes;
    std::unique_ptr<TextureCache> textures;
    InstanceBatches instances;
    /// The shadow casters' own, so the shadow pass goes out before the view is sorted.
    InstanceBatches casterInstances;
    UiPass ui;
    ParticlePass particles;
    ShadowLayers shadows;
    ScaledView scaledView;
    float lowScale = 1.0f;
    // Where this frame's 3D view goes: the window, or the scaled view at the low setting.
    GLuint viewFbo = 0;
    int viewWidth = 0;
    int viewHeight = 0;
    GLuint samplerRepeat = 0;
    GLuint samplerClamp = 0;
    int width = 0;
    int height = 0;
    int shadowSize = 2048;
    int64_t frame = 0;
    glm::vec2 lastFogRange{0.0f};
    RenderStats stats;
    FrameContent content;
    std::vector<std::pair<GLsizei, GLsizei>> runs;  // scratch for DrawInView
    std::vector<DrawItem> trailItems;
    UiDrawList uiList;

    bool Init();
    ~Impl();
    void DrawScene(Engine& engine, Camera& cam);
    // The steps of DrawScene, in order.
    FrameView ViewOf(const Camera& cam) const;
    void CollectContent(Engine& engine, const FrameView& v);
    SurfaceFrame FrameUniforms(Engine& engine, const Camera& cam, const FrameView& v,
                               const RenderSettings& rs);
    /// Casters in the light's view, still and moving, grouped by mesh; the still ones only
    /// when the cached map must be drawn again.
    ShadowPlan PlanShadows(const Camera& cam, const FrameView& v, const RenderSettings& rs,
                           SurfaceFrame& f);
    void DrawShadowMaps(const ShadowPlan& plan, SurfaceFrame& f);
    SurfacePlan PlanSurfaces(const SurfaceFrame& f, const ShadowPlan& plan);
    void DrawOpaque(const Camera& cam, const RenderSettings& rs, const SurfaceFrame& f,
                    const SurfacePlan& plan);
    void DrawSky(const Camera& cam, const RenderSettings& rs, const SurfaceFrame& f);
    void DrawBlended(const SurfacePlan& plan, const glm::mat4& viewProj);
    void DrawParticles(Engine& engine, const Camera& cam, const RenderSettings& rs,
                       const SurfaceFrame& f);

    void DrawCasters(const std::vector<Batch>& batches);
    void DrawSurfaces(const std::vector<Batch>& batches, const glm::mat4& viewProj,
                      bool split = false);
    struct Drawn {
        int triangles = 0;
        int calls = 0;
    };
    Drawn DrawInView(const Batch& b, const glm::mat4& viewProj);
};

bool Renderer::Impl::Init() {
    if (!surfaces.Init() || !depth.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment) ||
        !skyLook.Init() || !ui.Init() ||
        !particles.Init() || !instances.Init() || !casterInstances.Init())
        return false;
    textures = std::make_unique<TextureCache>();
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
    if (samplerRepeat) glDeleteSamplers(1, &samplerRepeat);
    if (samplerClamp) glDeleteSamplers(1, &samplerClamp);
}

namespace {

// Depth needs no material, only whether both sides cast: group casters by mesh.
std::vector<Batch> GroupByMesh(std::vector<const DrawItem*>& casters, InstanceBatches& instances) {
    std::sort(casters.begin(), casters.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->material->doubleSided != b->material->doubleSided) return b->material->doubleSided;
        return a->gpu < b->gpu;
    });
    std::vector<Batch> out;
    for (Batch b : instances.Add(casters)) {
        if (!out.empty() && out.back().gpu == b.gpu &&
            out.back().material->doubleSided == b.material->doubleSided &&
            out.back().firstInstance + out.back().count == b.firstInstance)
            out.back().count += b.count;
        else
            out.push_back(b);
    }
    return out;
}

uint64_t Mix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    return x ^ (x >> 33);
}

float NearestPoint(const Aabb& box, const glm::vec3& from) {
    return glm::distance(glm::clamp(from, box.min, box.max), from);
}

}  // namespace

FrameView Renderer::Impl::ViewOf(const Camera& cam) const {
    FrameView v;
    v.aspect = height > 0 ? static_cast<float>(width) / height : 1.0f;
    v.view = cam.viewMatrix();
    v.viewProj = cam.projectionMatrix(v.aspect) * v.view;
    v.cameraPos = cam.transform().position();
    v.pixelsPerRadian =
        viewHeight /
        (2.0f * std::tan(glm::radians(std::clamp(cam.fieldOfView, 1.0f, 179.0f)) * 0.5f));
    return v;
}

void Renderer::Impl::CollectContent(Engine& engine, const FrameView& v) {
    const Frustum frustum(v.viewProj);
    // Stand-ins take over where their error covers under a pixel (two at the low setting).
    const float errorPixels = engine.quality.level == 1 ? 1.0f : 2.0f;
    // The fog is the scene's, found while collecting: the last frame's range serves.
    content.Collect(engine,
                    {frustum, v.cameraPos, v.pixelsPerRadian / errorPixels, lastFogRange,
                     engine.quality.level == 1 && engine.quality.shadows},
                    meshes, frame);
    stats.culled = content.culled;
}

SurfaceFrame Renderer::Impl::FrameUniforms(Engine& engine, const Camera& cam, const FrameView& v,
                                           const RenderSettings& rs) {
    SurfaceFrame f;
    f.viewProj = v.viewProj;
    f.cameraPos = v.cameraPos;
    f.seconds = engine.time().time;
    glm::vec3 lightDir = content.light ? content.light->transform().forward()
                                       : glm::normalize(glm::vec3(-0.35f, -0.8f, -0.45f));
    f.toSun = -glm::normalize(lightDir);
    f.sunColor = content.light ? content.light->color * content.light->intensity
                               : glm::vec3(1.0f, 0.96f, 0.88f);
    f.ambientSky = rs.ambientColor;
    f.ambientGround = rs.ambientColor * 0.62f + rs.groundColor * 0.08f;
    f.fogColor = rs.skyHorizon;
    if (rs.fog) {
        f.fogRange.x = rs.fogStart > 0.0f ? rs.fogStart : cam.farClip * 0.3f;
        f.fogRange.y = rs.fogEnd > 0.0f ? rs.fogEnd : cam.farClip * 0.98f;
    }
    lastFogRange = f.fogRange;
    f.shadows = engine.quality.level == 1 && engine.quality.shadows && content.light &&
                content.light->castShadows && shadowSize > 0 && shadows.Ensure(shadowSize);
    return f;
}

ShadowPlan Renderer::Impl::PlanShadows(const Camera& cam, const FrameView& v,
                                       const RenderSettings& rs, SurfaceFrame& f) {
    ShadowPlan plan;
    casterInstances.Clear();
    if (!f.shadows) return plan;
    const glm::vec3 lightDir = -f.toSun;
    plan.reach = ViewSliceSphere(v.view, cam.fieldOfView, v.aspect, cam.nearClip,
                                 std::min(rs.shadowDistance, cam.farClip));
    f.lightViewProj = shadows.Fit(plan.reach, lightDir);
    // Steps of up to this many pixels are left unfiltered.
    constexpr float kSharpStepPixels = 1.5f;
    plan.filteredWithin = shadows.texelMetres() * v.pixelsPerRadian / kSharpStepPixels;

    Frustum lf(f.lightViewProj);
    std::vector<const DrawItem*> stillItems, moverItems;
    // The still set's digest does not depend on the order objects are met in.
    for (const DrawItem& it : content.items) {
        if (!it.castShadows || Blended(*it.material) || it.material->unlit ||
            !lf.Intersects(it.bounds))
            continue;
        if (it.moving) {
            moverItems.push_back(&it);
            // Where it lands in the light's view: only that part of the map is drawn again.
            for (int c = 0; c < 8; ++c) {
                glm::vec3 corner(c & 1 ? it.bounds.max.x : it.bounds.min.x,
                                 c & 2 ? it.bounds.max.y : it.bounds.min.y,
                                 c & 4 ? it.bounds.max.z : it.bounds.min.z);
                glm::vec2 p(f.lightViewProj * glm::vec4(corner, 1.0f));
                plan.moversLo = glm::min(plan.moversLo, p);
                plan.moversHi = glm::max(plan.moversHi, p);
            }
        } else {
            stillItems.push_back(&it);
            plan.stillSet += Mix(reinterpret_cast<uintptr_t>(it.owner) ^
                                 Mix(reinterpret_cast<uintptr_t>(it.gpu) + it.gpu->version) ^
                                 (it.material->doubleSided ? 1 : 0));
        }
    }
    plan.stillSet = Mix(plan.stillSet + stillItems.size());
    plan.stillStale = shadows.StillLayerStale(plan.stillSet);
    if (plan.stillStale) plan.still = GroupByMesh(stillItems, casterInstances);
    plan.movers = GroupByMesh(moverItems, casterInstances);
    casterInstances.Upload();
    return plan;
}

void Renderer::Impl::DrawCasters(const std::vector<Batch>& batches) {
    glEnable(GL_CULL_FACE);
    for (const Batch& b : batches) {
        if (b.material->doubleSided) glDisable(GL_CULL_FACE);
        casterInstances.Draw(b);
        ++stats.drawCalls;
        stats.shadowCasters += b.count;
        stats.shadowTriangles += b.count * b.gpu->indexCount / 3;
    }
}

void Renderer::Impl::DrawShadowMaps(const ShadowPlan& plan, SurfaceFrame& f) {
    if (!f.shadows) return;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    // The nearest depth of a closed mesh is a face turned to the sun, so the faces turned
    // away add nothing but work. A two-sided material casts from both sides.
    glFrontFace(GL_CCW);  // the light's view is not mirrored
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    depth.Use();
    glUniformMatrix4fv(depth.uniform("uViewProj"), 1, GL_FALSE, &f.lightViewProj[0][0]);
    if (plan.stillStale) {
        shadows.BeginStill(plan.stillSet);
        DrawCasters(plan.still);
        stats.shadowStillDrawn = true;
    }
    shadows.BeginMovers(glm::max(plan.moversLo, glm::vec2(-1.0f)),
                        glm::min(plan.moversHi, glm::vec2(1.0f)));
    DrawCasters(plan.movers);
    f.shadowMap = shadows.texture();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, viewFbo);
    // The rasteriser fills the map while this thread sorts the view.
    glFlush();
    stats.shadowPass = true;
}

SurfacePlan Renderer::Impl::PlanSurfaces(const SurfaceFrame& f, const ShadowPlan& shadow) {
    instances.Clear();
    std::vector<const DrawItem*> opaque, blended;
    for (DrawItem& it : content.items) {
        if (!it.visible) {
            ++stats.culled;
            continue;
        }
        it.shadowed = 0;
        // Past the shadows' reach the cheaper program does: no light-space position to
        // carry to every pixel, and most of a wide view is out there.
        if (f.shadows && it.material->receiveShadows && !it.material->unlit &&
            NearestPoint(it.bounds, shadow.reach.centre) <= shadow.reach.radius)
            it.shadowed = NearestPoint(it.bounds, f.cameraPos) < shadow.filteredWithin ? 2 : 1;
        (Blended(*it.material) ? blended : opaque).push_back(&it);
    }
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->material != b->material) return a->material < b->material;
        if (a->shadowed != b->shadowed) return a->shadowed > b->shadowed;
        return a->gpu < b->gpu;
    });
    std::sort(blended.begin(), blended.end(),
              [](const DrawItem* a, const DrawItem* b) { return a->distance > b->distance; });
    SurfacePlan plan;
    plan.opaque = instances.Add(opaque);
    // Nearest first, so the depth test spares the pixels behind (fill rate is what a
    // software rasteriser runs short of).
    std::stable_sort(plan.opaque.begin(), plan.opaque.end(),
                     [](const Batch& a, const Batch& b) { return a.nearest < b.nearest; });
    for (const DrawItem* it : blended)
        for (const Batch& b : instances.Add({it})) plan.blended.push_back(b);
    trailItems.clear();
    for (const TrailRenderer* t : content.trails)
        if (GpuMesh* g = meshes.Get(t->mesh(), frame))
            trailItems.push_back({g, t->material.get(), glm::mat4(1.0f), false, true, 0.0f,
                                  g->bounds, t, true, false});
    std::vector<const DrawItem*> trailPtrs;
    for (const DrawItem& it : trailItems) trailPtrs.push_back(&it);
    plan.trails = instances.Add(trailPtrs);
    instances.Upload();
    return plan;
}

void Renderer::Impl::DrawSurfaces(const std::vector<Batch>& batches, const glm::mat4& viewProj,
                                  bool split) {
    // A software rasteriser shades nothing until the draws are flushed to it. Flushing the
    // pass in a few parts lets its threads fill pixels for one part while this thread still
    // sets up the triangles of the next (each part costs the tiles it touches a reload).
    int total = 0;
    for (const Batch& b : batches) total += b.count * b.gpu->indexCount / 3;
    const int parts = split ? std::clamp(total / kTrianglesPerPart, 1, kMaxParts) : 1;
    int done = 0, next = 1;
    for (const Batch& b : batches) {
        surfaces.Use(*b.material, b.gpu->flat, b.shadowed, *textures, samplerRepeat, frame);
        const Drawn drawn = DrawInView(b, viewProj);
        done += b.count * b.gpu->indexCount / 3;
        if (next < parts && done * parts >= total * next) {
            glFlush();
            ++next;
        }
        stats.drawCalls += drawn.calls;
        stats.instances += b.count;
        if (b.shadowed == 2) stats.filteredShadowReaders += b.count;
        stats.triangles += drawn.triangles;
    }
}

Renderer::Impl::Drawn Renderer::Impl::DrawInView(const Batch& b, const glm::mat4& viewProj) {
    const GpuMesh& g = *b.gpu;
    if (b.count != 1 || g.blocks.empty()) {
        instances.Draw(b);
        return {b.count * g.indexCount / 3, 1};
    }
    // A large mesh drawn once goes out in the runs of its blocks that reach into view. The
    // view is taken into the mesh's own space, where the blocks' bounds are.
    const Frustum view(viewProj * b.first->world);
    runs.clear();
    int triangles = 0;
    for (const IndexBlock& block : g.blocks) {
        if (!view.Intersects(block.bounds)) continue;
        if (!runs.empty() && runs.back().first + runs.back().second == block.first)
            runs.back().second += block.count;
        else
            runs.push_back({block.first, block.count});
        triangles += block.count / 3;
    }
    if (!runs.empty()) instances.Draw(b, runs);
    return {triangles, static_cast<int>(runs.size())};
}

void Renderer::Impl::DrawOpaque(const Camera& cam, const RenderSettings& rs, const SurfaceFrame& f,
                                const SurfacePlan& plan) {
    glViewport(0, 0, viewWidth, viewHeight);
    // Under the sky's dome the sky would be the ground's colour.
    glm::vec4 clear = cam.clearToSky ? glm::vec4(rs.groundColor, 1.0f) : cam.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    // Faces wind counter-clockwise about their outward normal; seen through the mirrored
    // view (see Camera::viewMatrix) that is clockwise on screen.
    glFrontFace(GL_CW);
    surfaces.BeginFrame(f);
    DrawSurfaces(plan.opaque, f.viewProj, true);
}

void Renderer::Impl::DrawSky(const Camera& cam, const RenderSettings& rs, const SurfaceFrame& f) {
    // The dome's size only has to keep it between the near and far planes.
    const float nearClip = std::max(cam.nearClip, 0.01f);
    const float radius = std::sqrt(nearClip * std::max(cam.farClip, nearClip * 4.0f));
    skyLook.Draw(rs, f, radius, *textures, samplerRepeat, frame);
    surfaces.Reset();
    stats.drawCalls += 2;
}

void Renderer::Impl::DrawBlended(const SurfacePlan& plan, const glm::mat4& viewProj) {
    if (plan.blended.empty() && plan.trails.empty()) return;
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);  // trails lie on the ground they mark
    DrawSurfaces(plan.trails, viewProj);
    glDisable(GL_POLYGON_OFFSET_FILL);
    DrawSurfaces(plan.blended, viewProj);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::Impl::DrawParticles(Engine& engine, const Camera& cam, const RenderSettings& rs,
                                   const SurfaceFrame& f) {
    if (content.emitters.empty()) return;
    ViewInfo vi;
    vi.viewProj = f.viewProj;
    vi.cameraPos = f.cameraPos;
    vi.cameraRight = cam.transform().right();
    vi.cameraUp = cam.transform().up();
    vi.fogColor = rs.skyHorizon;
    vi.fogRange = f.fogRange;
    vi.lightTint = glm::min(rs.ambientColor + f.sunColor * 0.55f, glm::vec3(1.2f));
    // The low setting draws half the puffs.
    particles.Draw(content.emitters, vi, engine.quality.level == 1 ? 1.0f : 0.5f);
    ++stats.drawCalls;
}

void Renderer::Impl::DrawScene(Engine& engine, Camera& cam) {
    const FrameView v = ViewOf(cam);
    CollectContent(engine, v);
    const RenderSettings& rs = content.settings ? *content.settings : DefaultSettings();
    SurfaceFrame f = FrameUniforms(engine, cam, v, rs);
    const ShadowPlan shadowPlan = PlanShadows(cam, v, rs, f);
    DrawShadowMaps(shadowPlan, f);
    const SurfacePlan surfacePlan = PlanSurfaces(f, shadowPlan);
    DrawOpaque(cam, rs, f, surfacePlan);
    // After the opaque pass the depth test leaves the sky only the pixels nothing covers.
    if (cam.clearToSky) DrawSky(cam, rs, f);
    DrawBlended(surfacePlan, f.viewProj);
    DrawParticles(engine, cam, rs, f);
    glBindVertexArray(0);
}

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {
    impl_->ok = impl_->Init();
    if (!impl_->ok) Log::Warn("renderer: shaders did not build; frames are cleared only");
}

void Renderer::ReleaseGpu() {
    if (released_) return;
    // A bare Impl holds the settings and no GL object; the old one deletes its own.
    auto bare = std::make_unique<Impl>();
    bare->lowScale = impl_->lowScale;
    bare->shadowSize = impl_->shadowSize;
    bare->width = impl_->width;
    bare->height = impl_->height;
    impl_ = std::move(bare);
    released_ = true;
}

void Renderer::RebuildGpu() {
    ReleaseGpu();
    const int width = impl_->width, height = impl_->height;
    impl_->ok = impl_->Init();
    impl_->width = width;
    impl_->height = height;
    released_ = false;
    if (!impl_->ok) Log::Warn("renderer: shaders did not build again; frames are cleared only");
}

Renderer::~Renderer() = default;

void Renderer::setTargetSize(int width, int height) {
    impl_->width = width;
    impl_->height = height;
}

void Renderer::setLowQualityScale(float scale) {
    impl_->lowScale = std::clamp(scale, 0.25f, 1.0f);
}

void Renderer::setShadowMapSize(int texels) {
    impl_->shadowSize = std::max(0, texels);
}

const RenderStats& Renderer::stats() const {
    return impl_->stats;
}

void Renderer::DrawClearOnly() {
    if (released_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, impl_->width, impl_->height);
    glClearColor(0.2f, 0.2f, 0.22f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::DrawUiList(const UiDrawList& list) {
    Impl& r = *impl_;
    if (!r.ok) return;
    const UiPass::Result drawn =
        r.ui.Draw(list, r.width, r.height, *r.textures, r.samplerClamp, r.frame);
    r.stats.uiQuads += drawn.quads;
    r.stats.uiDrawCalls += drawn.drawCalls;
}

void Renderer::Draw(Engine& engine) {
    if (released_) return;
    ++framesDrawn_;
    Impl& r = *impl_;
    ++r.frame;
    r.stats = RenderStats{};
    if (!r.ok) {
        DrawClearOnly();
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (Camera* cam = Camera::main(engine)) {
        // The low setting draws the view at part of the window's size and stretches it.
        r.viewFbo = 0;
        r.viewWidth = r.width;
        r.viewHeight = r.height;
        const bool scaled = engine.quality.level == 0 && r.lowScale < 1.0f;
        if (scaled) {
            int w = std::max(1, static_cast<int>(r.width * r.lowScale + 0.5f));
            int h = std::max(1, static_cast<int>(r.height * r.lowScale + 0.5f));
            if (r.scaledView.Begin(w, h)) {
                r.viewFbo = r.scaledView.framebuffer();
                r.viewWidth = w;
                r.viewHeight = h;
            }
        }
        r.stats.viewWidth = r.viewWidth;
        r.stats.viewHeight = r.viewHeight;
        r.DrawScene(engine, *cam);
        if (r.viewFbo) r.scaledView.Present(r.width, r.height);
    } else {
        DrawClearOnly();
    }
    if (auto* uiSystem = engine.system<UiSystem>()) {
        // No flush before the UI: laying it out takes less than a flush costs this thread,
        // so the UI goes to the rasteriser with the view's last part, at the swap.
        r.uiList.cmds.clear();
        uiSystem->BuildDrawList(r.width, r.height, r.uiList);
        DrawUiList(r.uiList);
    }
    if (r.frame % 120 == 0) {
        r.meshes.Sweep();
        r.textures->Sweep(r.frame);
    }
}

}  // namespace gh
