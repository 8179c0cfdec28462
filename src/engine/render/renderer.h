#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/engine_system.h"
#include "engine/ui/ui_draw_list.h"

namespace gh {

/// Counters of the last drawn frame (benchmarks, tests).
struct RenderStats {
    int drawCalls = 0;
    int instances = 0;  ///< mesh renderers drawn
    int culled = 0;     ///< mesh renderers outside the view
    int triangles = 0;
    int uiQuads = 0;
    int uiDrawCalls = 0;  ///< not in drawCalls
    int viewWidth = 0;  ///< size the 3D view was drawn at (smaller at the low setting)
    int viewHeight = 0;
    bool shadowPass = false;
    bool shadowStillDrawn = false;  ///< the cached layer of still casters was drawn again
    int shadowCasters = 0;    ///< mesh renderers drawn into the shadow map (either layer)
    int shadowTriangles = 0;
    int filteredShadowReaders = 0;  ///< mesh renderers drawn comparing the shadow map filtered
};

/// Draws the active scene from Camera::main (sun, ambient, fog, sky, shadows at the high
/// setting), then the UI. Needs a current GL ES 3.0 context on the main thread.
class Renderer final : public EngineSystem {
public:
    Renderer();
    ~Renderer() override;

    void Draw(Engine& engine) override;
    /// Size of the default framebuffer in pixels (the platform sets it each frame).
    void setTargetSize(int width, int height);
    /// Clears the target to a flat colour, nothing else (the bare frame of the benchmark).
    void DrawClearOnly();
    /// Draws a UI list over the current frame (Draw does this with the UI system's list).
    void DrawUiList(const UiDrawList& list);
    const RenderStats& stats() const;
    /// Frames drawn since the renderer was made (tests).
    uint64_t framesDrawn() const { return framesDrawn_; }
    /// Part of the window's resolution the 3D view is drawn at on the low setting, then
    /// stretched; the UI is always drawn at full size. Default 1 (full size): on a software
    /// rasteriser the stretch waits for the whole view and costs more than the pixels saved.
    void setLowQualityScale(float scale);
    /// Shadow-map side in texels (default 2048).
    void setShadowMapSize(int texels);

    /// The GL context is about to go (or went: phones destroy it in the background). Frees
    /// every GPU resource on the context still current, where a lost one ignores the calls,
    /// so that no stale name can reach the next context; until RebuildGpu nothing is drawn.
    void ReleaseGpu();
    /// Makes the renderer's GPU resources again on the context now current. Meshes and
    /// textures are uploaded again as they are drawn: their data never left memory.
    void RebuildGpu();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool released_ = false;
    uint64_t framesDrawn_ = 0;
};

}  // namespace gh
