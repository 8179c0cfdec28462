/*
 * Turns the command line into one mode of running and returns that mode's exit status. The checks
 * go in order and the first match wins: bad flags beat --help, and a script or replay beats the
 * test drive and the game.
 */
#include "app/run.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/check_scenes.h"
#include "app/game_run.h"
#include "app/options.h"
#include "app/session_run.h"
#include "app/test_drive.h"

namespace gh {

int RunApp(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Options options = ParseOptions(args);
    if (!options.error.empty()) {
        std::fprintf(stderr, "gravelhaul: %s\n", options.error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (options.checkScenes) return RunCheckScenes(options);
    if (!options.scriptFile.empty() || !options.replayFile.empty()) return RunSession(options);
    bool testTrack = options.scene.rfind("TestTrack", 0) == 0;
    bool scripted = !options.inputFile.empty() || !options.telemetryFile.empty();
    if (options.headless && (testTrack || scripted)) return RunTestDrive(options);
    // Headless runs with these flags have returned above, so this catches the windowed ones.
    if (scripted) {
        std::fprintf(stderr, "gravelhaul: --input and --telemetry need --headless\n");
        return 2;
    }
    return RunGame(options);
}

}  // namespace gh
