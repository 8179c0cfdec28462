#pragma once
#include <optional>
#include <string>
#include <vector>

namespace gh {

/// Everything the command line can say. Parsing never exits; it fills `error`.
struct Options {
    bool headless = false;
    bool checkScenes = false;
    bool help = false;
    std::string scene;          ///< start scene (empty: the menu)
    int truck = 0;              ///< 1..14 for the test drive; 0 when not given
    std::string inputFile;      ///< scripted driver input
    std::string scriptFile;     ///< session script to play (--script)
    std::string recordFile;     ///< write the run's input as a script (--record)
    std::string replayFile;     ///< play a recorded session back (--replay)
    std::string stateFile;      ///< the state as JSON when the run ends (--state)
    double seconds = -1;        ///< game seconds to run headless (-1: until quit)
    std::string telemetryFile;  ///< CSV telemetry out
    std::string dataDir;        ///< preference store folder (empty: default)
    int frames = -1;            ///< frames to run (-1: until quit)
    std::string screenshot;     ///< PNG of the last frame
    int benchmarkFrames = -1;   ///< print frame-time figures over N frames
    int width = 1280;
    int height = 720;
    int quality = -1;           ///< force the graphics level (0 low, 1 high)
    std::string error;          ///< one line for the person when the flags are bad
};

/// The longest run --seconds takes: about 32 years of game time.
inline constexpr double kMaxSeconds = 1e9;

/// Parses argv (without argv[0]).
Options ParseOptions(const std::vector<std::string>& args);
/// The usage text printed by --help.
const char* UsageText();

}  // namespace gh
