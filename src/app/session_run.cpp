/*
 * Takes a script from its file to an exit status. The file is parsed and its scene name checked
 * before GameHost opens anything, then SessionRunner plays the commands, calling back through
 * hooks that run host frames and, when recording, copy what happened to the recorder. Afterwards
 * the recording is closed, the state files are written and the preferences flushed. Trouble with
 * writing those files is printed but leaves the runner's status as it was.
 */
#include "app/session_run.h"

#include <cstdio>
#include <filesystem>

#include "app/game_host.h"
#include "app/options.h"
#include "app/session_recorder.h"
#include "app/session_runner.h"
#include "app/session_state.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "scenes/scene_list.h"

namespace gh {
namespace {

int Say(int status, const std::string& line) {
    std::fprintf(stderr, "gravelhaul: %s\n", line.c_str());
    return status;
}

// Beside the script: "drive.txt" leaves "drive.state.json".
std::string FailureDumpPath(const std::string& script) {
    // Only the last extension goes: runs/a.b.txt gives runs/a.b.state.json.
    std::filesystem::path p(script);
    return (p.parent_path() / (p.stem().string() + ".state.json")).string();
}

}  // namespace

int RunSession(const Options& o) {
    const std::string& file = o.scriptFile.empty() ? o.replayFile : o.scriptFile;
    auto parsed = LoadSessionScript(file);
    if (auto* error = std::get_if<std::string>(&parsed)) return Say(SessionRunner::kBadScript, *error);
    const SessionScript& script = std::get<SessionScript>(parsed);

    // Everything the script names that can be checked before the data folder is opened.
    const std::string scene = script.scene.empty() ? o.scene : script.scene;
    {
        // The block ends this engine before the host's own is opened. An empty name means the menu
        // and needs no check.
        Engine scratch;
        RegisterScenes(scratch);
        if (!scene.empty() && !scratch.hasScene(scene))
            return Say(SessionRunner::kBadScript, file + ": unknown scene '" + scene + "'");
    }

    GameHost host;
    if (int status = host.Open(o, scene)) return status;
    Engine& engine = host.engine();
    engine.waitForLoads = true;  // the frame a loaded scene takes over in is the same every run

    SessionRecorder recorder;
    std::string error;
    if (!o.recordFile.empty()) {
        if (!recorder.Open(o.recordFile, scene, error)) return Say(SessionRunner::kBadScript, error);
        recorder.Attach(engine);
    }
    SessionHooks hooks;
    hooks.frame = [&](float seconds, const std::string& screenshot) {
        if (host.platform().quitRequested()) engine.Quit();  // the window was closed
        const bool ok = host.Frame(seconds, screenshot);
        // Recorded after the frame, so the events it delivered stand above its line and frameCount
        // is already the frame's own number.
        if (!o.recordFile.empty()) recorder.Frame(engine.time().frameCount, seconds);
        return ok;
    };
    if (!o.recordFile.empty()) {
        // These do not pass through the input observer, so each needs a hook of its own to reach
        // the recording.
        hooks.axis = [&](const std::string& axis, float value) { recorder.Axis(axis, value); };
        hooks.state = [&](const std::string& file) { recorder.State(file); };
        hooks.drive = [&](const std::string& object, bool start) {
            recorder.Drive(start ? object : std::string());
        };
    }

    SessionRunner runner(engine, script, hooks);
    const int status = runner.Run();
    // Close also returns true when no recording was opened.
    if (!recorder.Close()) Say(SessionRunner::kBadScript, o.recordFile + ": writing the recording failed");
    if (!o.stateFile.empty() && !WriteSessionState(engine, o.stateFile))
        Say(SessionRunner::kBadScript, o.stateFile + ": cannot write the state");
    if (status == SessionRunner::kFailed) {
        const std::string dump = FailureDumpPath(file);
        Say(status, runner.message());
        if (WriteSessionState(engine, dump))
            std::fprintf(stderr, "gravelhaul: the state is in %s\n", dump.c_str());
    } else if (status != SessionRunner::kPassed) {
        Say(status, runner.message());
    }
    host.prefs().Flush();
    return status;
}

}  // namespace gh
