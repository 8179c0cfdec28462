/*
 * Opens a GameHost and drives its frames until the run ends. One lambda runs the frame for both
 * modes: the benchmark, which prints its figures and returns, and the ordinary loop, which stops
 * at a quit request or at a frame or time limit. When recording, the same lambda passes each frame
 * to the recorder. After the loop the recording is closed, the state file written and the store
 * flushed, in that order.
 */
#include "app/game_run.h"

#include <chrono>
#include <cstdio>

#include "app/game_host.h"
#include "app/options.h"
#include "app/session_recorder.h"
#include "app/session_state.h"
#include "engine/core/engine.h"
#include "engine/platform/frame_benchmark.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"

namespace gh {
namespace {

// The step of headless, --frames and benchmark runs, which makes game time depend on the number of
// frames and not on the machine's speed.
constexpr float kHeadlessFrame = 1.0f / 60.0f;

}  // namespace

int RunGame(const Options& o) {
    GameHost host;
    // Open has already printed the reason, so its status is passed on as it is.
    if (int status = host.Open(o, o.scene)) return status;
    Engine& engine = host.engine();
    Platform& platform = host.platform();

    // --record writes every input event and each frame's time step as a script to replay.
    SessionRecorder recorder;
    const bool recording = !o.recordFile.empty();
    if (recording) {
        std::string error;
        if (!recorder.Open(o.recordFile, o.scene, error)) {
            std::fprintf(stderr, "gravelhaul: %s\n", error.c_str());
            return 2;
        }
        recorder.Attach(engine);
        // Scenes are built before the frame goes on, so the replay switches at the same frame.
        engine.waitForLoads = true;
    }

    // Only remembered here, so that the recording and the state file are still written before the
    // run reports failure.
    bool screenshotFailed = false;
    // `last` must be known before the frame runs, since the host reads the screenshot inside the
    // frame, ahead of presenting.
    auto frame = [&](float dt, bool last = false) {
        if (!host.Frame(dt, last ? o.screenshot : std::string())) screenshotFailed = true;
        if (recording) recorder.Frame(engine.time().frameCount, dt);
    };

    if (o.benchmarkFrames > 0) {
        FrameBenchmark b =
            RunFrameBenchmark(platform, o.benchmarkFrames, [&] { frame(kHeadlessFrame); });
        const std::string first = o.scene.empty() ? GameHost::DefaultScene(engine) : o.scene;
        // The process's CPU time a frame (every rasteriser thread too) is the steadier
        // figure on a busy machine.
        std::printf("scene %s: median %.2f ms, p99 %.2f ms, cpu %.2f ms a frame over %d frames\n",
                    first.c_str(), b.scene.medianMs, b.scene.p99Ms, b.scene.cpuMsPerFrame,
                    b.scene.frames);
        std::printf("bare clear-and-present: median %.2f ms, p99 %.2f ms, cpu %.2f ms a frame\n",
                    b.bare.medianMs, b.bare.p99Ms, b.bare.cpuMsPerFrame);
        // How the frames reach the screen weighs on both figures.
        std::printf("context: GL ES through %s, %s\n", platform.glContextInterface().c_str(),
                    platform.glRendererName().c_str());
        // There is no renderer without a window, so a headless benchmark leaves this line out.
        if (const Renderer* r = engine.system<Renderer>()) {
            const RenderStats& st = r->stats();
            std::printf(
                "last frame: %d draw calls (%d of the scene, %d of the UI), %d triangles, "
                "%d more into the shadow map\n",
                st.drawCalls + st.uiDrawCalls, st.drawCalls, st.uiDrawCalls, st.triangles,
                st.shadowTriangles);
        }
        return 0;
    }

    int framesLeft = o.frames;
    // A negative value means no time limit; the tests below leave it untouched.
    double gameSecondsLeft = o.seconds;
    auto previous = std::chrono::steady_clock::now();
    while (!platform.quitRequested() && !engine.quitRequested()) {
        float dt = kHeadlessFrame;
        // Wall-clock time is used only in a window with no frame count given; a windowed --seconds
        // run therefore counts real time.
        if (!platform.headless() && o.frames < 0) {
            auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<float>(now - previous).count();
            previous = now;
        }
        // True when this frame uses up the limit. With --seconds 0.04 and 1/60 s steps, about
        // 0.023 and then 0.007 s remain, so the third frame is the last. With --seconds 0 the
        // first frame already is.
        bool last = (framesLeft == 1) || (gameSecondsLeft >= 0 && gameSecondsLeft - dt <= 0);
        frame(dt, last);
        if (last) break;
        if (framesLeft > 0) --framesLeft;
        if (gameSecondsLeft >= 0) gameSecondsLeft -= dt;
    }
    // From here a failure sets the status without returning, so each remaining step still runs.
    int status = screenshotFailed ? 1 : 0;
    if (recording && !recorder.Close()) {
        std::fprintf(stderr, "gravelhaul: %s: writing the recording failed\n", o.recordFile.c_str());
        status = 1;
    }
    if (!o.stateFile.empty() && !WriteSessionState(engine, o.stateFile)) {
        std::fprintf(stderr, "gravelhaul: %s: cannot write the state\n", o.stateFile.c_str());
        status = 1;
    }
    host.prefs().Flush();
    return status;
}

}  // namespace gh
