// Frame times of a generated low-poly world of a few hundred objects, against a bare
// clear-and-present of the same window, measured in the same run.
//   bench_render [--frames N] [--width W] [--height H] [--quality low|high]
//                [--shadow-size TEXELS] [--shadows 0|1] [--low-scale F] [--screenshot F.png]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/frame_benchmark.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "game/content/structures.h"
#include "engine/render/meshes/terrain.h"
#include "game/content/palette.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/textures.h"

using namespace gh;

namespace {

// Builds a fixed low-poly world and times how long its frames take to draw. The two height and
// road functions shape the terrain, and the world builder calls them again to stand objects on the
// ground and keep houses and trees off the ring. The main function reads the options, opens a
// window, attaches the engine to it and only then loads the scene. It takes whole-frame figures
// beside a bare present first, then runs a second, shorter loop that splits each frame into
// phases. The renderer's counters are read after that loop, while the engine still exists.
float Hills(float x, float z) {
    return 6.0f * std::sin(x * 0.018f) * std::cos(z * 0.015f) + 2.5f * std::sin(x * 0.05f + z * 0.04f);
}

// A ring road of radius 120 around the middle.
float Road(float x, float z) {
    // The strength falls off linearly from the centre line and reaches zero 6 units to either
    // side, so the road spans radii 114 to 126. The clamp comes before the scaling: radius 120
    // gives 1.5, radius 117 gives 0.75, and 100 gives 0 rather than a negative value.
    float r = std::sqrt(x * x + z * z);
    return std::clamp(1.0f - std::abs(r - 120.0f) / 6.0f, 0.0f, 1.0f) * 1.5f;
}

// Mesh and material are handles, so many objects can share one mesh. The renderer component is
// returned so that the caller can adjust it, as the terrain does to stop casting shadows. Yaw is
// in degrees.
MeshRenderer& Place(Scene& s, const char* name, MeshPtr mesh, MaterialPtr mat, glm::vec3 pos,
                    float yaw) {
    GameObject& o = s.CreateObject(name);
    o.transform().localPosition = pos;
    o.transform().setEulerAngles({0, yaw, 0});
    return o.AddComponent<MeshRenderer>(std::move(mesh), std::move(mat));
}

void BuildWorld(Scene& s) {
    TerrainDesc t;
    // 100 cells of 4 units make a 400-unit square, and the origin at -200 centres it on the ring
    // road.
    t.cellsX = t.cellsZ = 100;
    t.cellSize = 4.0f;
    t.origin = {-200, 0, -200};
    t.height = Hills;
    t.road = Road;
    MaterialPtr ground = MakeMaterial(glm::vec4(1.0f));
    // Gentle hills shading themselves add little and cost a whole shadow-map fill.
    for (MeshPtr chunk : MakeTerrainChunks(t, 20))
        Place(s, "Terrain", chunk, ground, {}, 0).castShadows = false;

    // The fixed seed gives the same tree layout on each run of a build, so runs can be compared.
    // Adding or removing a draw moves every tree after it.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    MaterialPtr white = MakeMaterial(glm::vec4(1.0f));
    const glm::vec4 walls[] = {palette::kPlaster, palette::kBrick, palette::kConcrete};
    MeshPtr houses[6];
    // Six variants, with width and wall colour tied together through i % 3. For example, i = 4
    // gives one floor, width 10, brick and a gabled roof.
    for (int i = 0; i < 6; ++i) {
        BuildingDesc b;
        b.floors = 1 + i % 4;
        b.width = 8 + 2 * (i % 3);
        b.wall = walls[i % 3];
        b.gabled = i % 2 == 0;
        houses[i] = MakeBuilding(b);
    }
    for (int i = 0; i < 70; ++i) {
        // Houses cycle through rings of radius 60, 90, 120, 150 and 180. The 120 ring lies on the
        // road, so those are pulled in to 108, clear of its inner edge at 114. Height is sampled
        // after that move, and half a unit is sunk into the slope. The factor 57 roughly turns
        // radians into degrees.
        float a = i * 0.31f, r = 60 + (i % 5) * 30.0f;
        glm::vec3 p(std::cos(a) * r, 0, std::sin(a) * r);
        if (Road(p.x, p.z) > 0.0f) p *= 0.9f;
        p.y = Hills(p.x, p.z) - 0.5f;
        Place(s, "House", houses[i % 6], white, p, a * 57.0f);
    }
    MeshPtr tree = MakeTree(7.0f), pine = MakeTree(10.0f, palette::kGrassDark);
    for (int i = 0; i < 170; ++i) {
        glm::vec3 p(u(rng) * 190, 0, u(rng) * 190);
        // A tree that lands on the road is dropped, not drawn again, so 170 is an upper limit. Its
        // yaw is not drawn either, which shifts the random sequence for later trees.
        if (Road(p.x, p.z) > 0.0f) continue;
        p.y = Hills(p.x, p.z);
        Place(s, "Tree", i % 3 ? tree : pine, white, p, u(rng) * 180);
    }
    MeshPtr crate = MakeBox({1.2f, 1.2f, 1.2f}, palette::kCardboard);
    MaterialPtr crates = MakeMaterial(glm::vec4(1.0f));
    crates->texture = MakeNoiseTexture(64, glm::vec4(1.0f), glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
    for (int i = 0; i < 60; ++i) {
        // Ten rows of six: 1.2-unit crates at a 1.4 pitch leave gaps of 0.2. The 0.6 added to the
        // height is half a crate.
        glm::vec3 p(10 + (i % 6) * 1.4f, 0, -10 + (i / 6) * 1.4f);
        p.y = Hills(p.x, p.z) + 0.6f;
        Place(s, "Crate", crate, crates, p, 0);
    }
    MeshPtr coin = MakeCoin();
    for (int i = 0; i < 40; ++i) {
        // 40 steps of 0.157 radians make one full turn, spreading the coins evenly along the
        // road's centre line.
        float a = i * 0.157f;
        glm::vec3 p(std::cos(a) * 120, 0, std::sin(a) * 120);
        p.y = Hills(p.x, p.z) + 1.2f;
        Place(s, "Coin", coin, white, p, a * 57.0f);
    }
    Place(s, "Crane", MakeCrane({}), white, {30, Hills(30, 30), 30}, 30);
    Place(s, "Crane", MakeCrane({}), white, {-40, Hills(-40, 20), 20}, 120);
    Place(s, "Arrow", MakeArrow(), MakeMaterial(glm::vec4(1.0f)), {0, 4, 110}, 90);
    GameObject& smoke = s.CreateObject("Smoke");
    smoke.transform().localPosition = {4, 1, 112};
    auto& pe = smoke.AddComponent<ParticleEmitter>();
    pe.emitting = true;
    pe.rate = 30;

    GameObject& sun = s.CreateObject("Sun");
    sun.transform().setEulerAngles({45, -35, 0});
    sun.AddComponent<Light>();
    s.CreateObject("Look").AddComponent<RenderSettings>();
    GameObject& cam = s.CreateObject("Camera");
    cam.transform().localPosition = {0, 9, 96};
    cam.transform().setEulerAngles({14, 160, 0});
    // The farthest terrain corner is about 357 units from the camera, so a far clip of 440 reaches
    // the whole world.
    cam.AddComponent<Camera>().farClip = 440;
}

}  // namespace

int main(int argc, char** argv) {
    // Zero for the shadow size, and for the low scale below, leaves the renderer's own value
    // alone; -1 for shadows means follow the quality level.
    int frames = 300, width = 1280, height = 720, quality = 1, shadowSize = 0, shadows = -1;
    float lowScale = 0.0f;
    std::string shot;
    // Options are read strictly in pairs. An unknown name is skipped along with its value, and a
    // last name without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string k = argv[i];
        if (k == "--frames") frames = std::atoi(argv[i + 1]);
        else if (k == "--width") width = std::atoi(argv[i + 1]);
        else if (k == "--height") height = std::atoi(argv[i + 1]);
        else if (k == "--quality") {
            std::string q = argv[i + 1];
            // Any other word goes through atoi, so text that is not a number selects level 0.
            quality = q == "high" ? 1 : q == "low" ? 0 : std::atoi(q.c_str());
        }
        else if (k == "--screenshot") shot = argv[i + 1];
        else if (k == "--shadow-size") shadowSize = std::atoi(argv[i + 1]);
        else if (k == "--shadows")
            shadows = std::atoi(argv[i + 1]);
        else if (k == "--low-scale")
            lowScale = static_cast<float>(std::atof(argv[i + 1]));
    }
    PlatformConfig config;
    config.width = width;
    config.height = height;
    config.vsync = false;
    Platform platform(config);
    if (!platform.ok()) {
        std::fprintf(stderr, "bench_render: %s\n", platform.error().c_str());
        return 1;
    }
    {
        Engine engine;
        // Attaching brings in the renderer, so it must come before the renderer is looked up
        // below.
        platform.Attach(engine);
        if (shadowSize > 0) engine.system<Renderer>()->setShadowMapSize(shadowSize);
        if (lowScale > 0.0f) engine.system<Renderer>()->setLowQualityScale(lowScale);
        engine.quality.level = quality;
        // Without the option, shadows are on only at quality 1; with it, only the value 1 turns
        // them on.
        engine.quality.shadows = shadows < 0 ? quality == 1 : shadows == 1;
        engine.addExtraScene({"World", [](Scene& s, const ProgressFn&) { BuildWorld(s); }});
        engine.LoadSceneNow("World");
        auto frame = [&] {
            platform.PumpEvents(engine);
            engine.Frame(1.0f / 60.0f);
            platform.Present();
        };
        if (!shot.empty()) {
            // Half a second of game time passes first, so that moving things such as the smoke
            // have developed. The next frame is saved before it is presented, because a GL back
            // buffer may lose its contents in the swap.
            for (int i = 0; i < 30; ++i) frame();
            platform.PumpEvents(engine);
            engine.Frame(1.0f / 60.0f);
            platform.SaveScreenshotPng(shot);
            platform.Present();
        }
        FrameBenchmark r = RunFrameBenchmark(platform, frames, frame);
        // Where a frame goes: recording the draws (vertex work and binning happen here on a
        // software renderer), draining the rasteriser, and the present (the window copy).
        using Clock = std::chrono::steady_clock;
        auto ms = [](Clock::time_point a, Clock::time_point b) {
            return std::chrono::duration<double, std::milli>(b - a).count();
        };
        // Processor time of the calling thread only: waiting and work done on other threads do not
        // count, unlike in the wall-clock figures.
        auto threadMs = [] {
            timespec ts{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
            return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
        };
        std::vector<double> record, recordCpu, drain, present;
        // At most 120 frames, kept apart from the main measurement because the extra Finish calls
        // change how frames overlap.
        for (int i = 0; i < std::min(frames, 120); ++i) {
            auto t0 = Clock::now();
            double c0 = threadMs();
            platform.PumpEvents(engine);
            engine.Frame(1.0f / 60.0f);
            recordCpu.push_back(threadMs() - c0);
            auto t1 = Clock::now();
            // Waits for the drawing still queued, so that its cost is not charged to the present.
            // The second Finish does the same for the present and lets the next frame start with
            // nothing pending.
            platform.Finish();
            auto t2 = Clock::now();
            platform.Present();
            platform.Finish();
            auto t3 = Clock::now();
            record.push_back(ms(t0, t1));
            drain.push_back(ms(t1, t2));
            present.push_back(ms(t2, t3));
        }
        const RenderStats& st = engine.system<Renderer>()->stats();
        std::printf("renderer %s, %dx%d, quality %d\n", platform.glRendererName().c_str(),
                    platform.drawableSize().x, platform.drawableSize().y, quality);
        std::printf("objects drawn %d (culled %d), draw calls %d, triangles %d, shadow casters %d "
                    "(%d triangles)\n", st.instances, st.culled, st.drawCalls, st.triangles,
                    st.shadowCasters, st.shadowTriangles);
        std::printf("scene: median %.2f ms, p99 %.2f ms over %d frames (cpu %.2f ms a frame)\n",
                    r.scene.medianMs, r.scene.p99Ms, r.scene.frames, r.scene.cpuMsPerFrame);
        std::printf("bare clear-and-present: median %.2f ms, p99 %.2f ms (cpu %.2f ms a frame)\n",
                    r.bare.medianMs, r.bare.p99Ms, r.bare.cpuMsPerFrame);
        // Each phase has its own median, so the figures need not add up to the median of a whole
        // frame.
        std::printf("phases (median): record %.2f ms (main thread busy %.2f ms), rasterise %.2f ms, "
                    "present %.2f ms\n", SummarizeFrameTimes(record).medianMs,
                    SummarizeFrameTimes(recordCpu).medianMs, SummarizeFrameTimes(drain).medianMs,
                    SummarizeFrameTimes(present).medianMs);
    }
    return 0;
}
