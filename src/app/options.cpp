/*
 * Turns the argument list into an Options value, and reports a bad command line through its error
 * text instead of printing or exiting. ParseOptions binds each flag that takes a value to a
 * function that checks and stores it, walks the arguments once, then refuses combinations that do
 * not go together. The usage text is separate from the flag table, so a new flag or a changed
 * range has to be entered in both.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "engine/core/quoted.h"

namespace gh {
namespace {

// Accepts a decimal number only if it fills the whole string: "12x", "+5", an empty string and a
// number too large for int all fail. On "12x" `out` is already 12 when false is returned, so
// callers parse into a temporary.
bool ParseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Locale-independent and whole: no leading blanks, no trailing words.
bool ParseDouble(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars also reads "inf" and "nan", which the isfinite test turns away.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

const char* UsageText() {
    return "usage: gravelhaul [options]\n"
           "  --scene NAME            start in this scene (default: the menu)\n"
           "  --data-dir DIR          folder of the preference store\n"
           "  --headless              no window, no GL, no audio device\n"
           "  --truck N               truck 1..14 for the test track\n"
           "  --input FILE            scripted driver input (TIME ACTION [VALUE] a line)\n"
           "  --script FILE           play a session script (one command a line), then quit\n"
           "  --record FILE           write every input event of this run as a script\n"
           "  --replay FILE           play a recorded session back with its frame times\n"
           "  --state FILE.json       write the game's state when the run ends\n"
           "  --seconds S             game seconds to run, then quit\n"
           "  --telemetry OUT.csv     write drive telemetry every 0.1 s\n"
           "  --frames N              run N frames, then quit\n"
           "  --screenshot FILE.png   write the last frame as a PNG\n"
           "  --benchmark-frames N    print frame-time figures over N frames\n"
           "  --size WxH              window size (default 1280x720)\n"
           "  --quality low|high      graphics setting, as the settings menu sets it\n"
           "  --check-scenes          load every scene headless and list unset references\n"
           "  --help                  this text\n";
}

// The result may be partly filled when `error` is set, because parsing goes on after most
// mistakes; check `error` before using the other fields.
Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    // Keeps the first message only, so a later complaint cannot hide the one that came first on
    // the command line.
    auto fail = [&](const std::string& msg) {
        if (o.error.empty()) o.error = msg;
    };
    using Taker = std::function<void(const std::string& flag, const std::string& value)>;
    // Builds the handler for a whole number from lo to hi, both included. It writes through a
    // reference into `o`, and only after the check: "--truck 15" sets the error and leaves o.truck
    // as it was.
    auto needInt = [&](int& dst, int lo, int hi) -> Taker {
        return [&dst, lo, hi, &fail](const std::string& flag, const std::string& v) {
            int n = 0;
            if (!ParseInt(v, n) || n < lo || n > hi)
                fail(flag + ": expected a whole number from " + std::to_string(lo) + " to " +
                     std::to_string(hi) + ", got " + Quoted(v));
            else
                dst = n;
        };
    };
    // An empty value would read as the flag not given (the default folder, the menu).
    auto needString = [&fail](std::string& dst, const char* what) -> Taker {
        return [&dst, what, &fail](const std::string& flag, const std::string& v) {
            if (v.empty())
                fail(flag + ": expected " + what + ", got an empty value");
            else
                dst = v;
        };
    };
    // Built anew on each call, since the handlers refer to this call's `o` and `fail`.
    std::map<std::string, Taker> withValue{
        {"--scene", needString(o.scene, "a scene name")},
        {"--truck", needInt(o.truck, 1, 14)},
        {"--input", needString(o.inputFile, "a file")},
        {"--script", needString(o.scriptFile, "a file")},
        {"--record", needString(o.recordFile, "a file")},
        {"--replay", needString(o.replayFile, "a file")},
        {"--state", needString(o.stateFile, "a file")},
        {"--seconds",
         [&](const std::string& flag, const std::string& v) {
             // Zero is a valid limit and counts as given: the session check below tests for
             // seconds >= 0.
             double s = 0;
             // The upper bound keeps the count of fixed steps well inside a 64-bit integer.
             if (!ParseDouble(v, s) || s < 0 || s > kMaxSeconds)
                 fail(flag + ": expected a number of seconds from 0 to 1e9, got " + Quoted(v));
             else
                 o.seconds = s;
         }},
        {"--telemetry", needString(o.telemetryFile, "a file")},
        {"--data-dir", needString(o.dataDir, "a folder")},
        {"--frames", needInt(o.frames, 1, 100000000)},
        {"--screenshot", needString(o.screenshot, "a file")},
        {"--benchmark-frames", needInt(o.benchmarkFrames, 1, 10000000)},
        {"--size",
         [&](const std::string& flag, const std::string& v) {
             // "1280x720" splits at index 4 into "1280" and "720". The missing-x test must come
             // first, as the substr calls rely on a real position. "1280x720x2" fails because
             // "720x2" is not a whole number, and each side must lie between 64 and 8192.
             auto x = v.find('x');
             int w = 0, h = 0;
             if (x == std::string::npos || !ParseInt(v.substr(0, x), w) ||
                 !ParseInt(v.substr(x + 1), h) || w < 64 || h < 64 || w > 8192 || h > 8192)
                 fail(flag + ": expected WIDTHxHEIGHT such as 1280x720, got " + Quoted(v));
             else
                 o.width = w, o.height = h;
         }},
        {"--quality",
         [&](const std::string& flag, const std::string& v) {
             if (v == "low")
                 o.quality = 0;
             else if (v == "high")
                 o.quality = 1;
             else
                 fail(flag + ": expected low or high, got " + Quoted(v));
         }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        // Stays bound to the flag while `i` moves on to the value, so messages name the right
        // flag.
        const std::string& a = args[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--check-scenes") {
            o.checkScenes = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (auto it = withValue.find(a); it != withValue.end()) {
            // Nothing is left to read after a flag without its value, so the walk ends; the
            // combination checks still run but cannot replace this message.
            if (i + 1 >= args.size()) {
                fail(a + ": missing value");
                break;
            }
            // The next argument is taken as the value whatever it looks like: "--scene --headless"
            // asks for a scene called "--headless". If a flag is repeated, the last valid value
            // wins.
            it->second(a, args[++i]);
        } else {
            // The walk continues past an unknown option, so a --help further on is still noticed.
            fail("unknown option " + Quoted(a) + " (see --help)");
        }
    }
    // These checks come after the walk so that the order of the flags does not matter.
    const bool session = !o.scriptFile.empty() || !o.replayFile.empty();
    if (!o.scriptFile.empty() && !o.replayFile.empty())
        fail("--script and --replay: give one of them");
    // A session runs its own frames; these would be quietly left out.
    if (session && (!o.inputFile.empty() || !o.telemetryFile.empty() || o.frames > 0 ||
                    o.seconds >= 0 || o.benchmarkFrames > 0 || o.checkScenes))
        fail("--script and --replay run their own frames: leave out --input, --telemetry, "
             "--frames, --seconds, --benchmark-frames and --check-scenes");
    // The rfind call is a starts-with test, so any scene name beginning with "TestTrack" matches.
    // "--record a --headless --scene TestTrack" is refused, while the same line without --headless
    // passes. --input or --telemetry conflicts with these two flags in any scene, windowed or not.
    if ((!o.recordFile.empty() || !o.stateFile.empty()) &&
        (!o.inputFile.empty() || !o.telemetryFile.empty() ||
         (o.headless && o.scene.rfind("TestTrack", 0) == 0)))
        fail("--record and --state do not apply to the headless test drive (its --input and "
             "--telemetry are the script and the record)");
    return o;
}

}  // namespace gh
