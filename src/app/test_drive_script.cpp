/*
 * Turns the text of a drive script into a list of timed events, one for each line that holds more
 * than blanks and a comment. The loader reads the whole file into memory and passes it to the
 * parser, which splits each line into words, checks the time and then the action, and stops at the
 * first mistake. Events come out in file order with times that never decrease, so the drive loop
 * can walk them with a single index. A failure does not empty the list, so check the result before
 * using it.
 */
#include "app/test_drive_script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/quoted.h"

namespace gh {
namespace {

// Locale-independent, whole word, finite.
bool ParseNumber(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // The end test rejects trailing characters: "1.5s" stops at the s. The finite test is needed
    // because from_chars itself accepts "inf" and "nan".
    return ec == std::errc() && p == end && std::isfinite(out);
}

// The actions a script may name, with whether a value follows.
struct ActionWord {
    const char* verb;
    const char* object;  // null: the object is an axis name followed by a value
    DriveEvent::Kind kind;
};
// The parser compares each object directly with a std::string, so no row may hold a null one. Axis
// lines never reach this table; they have a branch of their own.
constexpr ActionWord kActions[] = {
    {"press", "Forward", DriveEvent::Kind::PressForward},
    {"release", "Forward", DriveEvent::Kind::ReleaseForward},
    {"press", "Backward", DriveEvent::Kind::PressBackward},
    {"release", "Backward", DriveEvent::Kind::ReleaseBackward},
    {"boost", "on", DriveEvent::Kind::BoostOn},
    {"boost", "off", DriveEvent::Kind::BoostOff},
};

bool IsAxisName(const std::string& s) {
    return s == "Horizontal" || s == "Vertical";
}

}  // namespace

bool ParseDriveScript(std::string_view text, const std::string& name,
                      std::vector<DriveEvent>& events, std::string& error) {
    // A second call with the same list replaces its contents rather than adding to them.
    events.clear();
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNo = 0;
    double lastTime = 0.0;
    // Returns false so that a check can report and leave in one statement. It captures lineNo by
    // reference and so names the line being parsed at the time of the call.
    auto fail = [&](const std::string& what) {
        error = Escaped(name) + ":" + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // A comment may follow an action: "2.0 press Forward # go" keeps three words. Lines left
        // empty are skipped but still counted, so reported numbers match the file.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        // Extraction treats a carriage return as white space, so files with CRLF line ends parse
        // too, although the loader opens them in binary mode.
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;

        DriveEvent ev;
        ev.line = lineNo;
        if (!ParseNumber(w[0], ev.time) || ev.time < 0)
            return fail("expected a time in seconds (0 or more), got " + Quoted(w[0]));
        // Equal times are allowed, and such events act in file order. To press and boost together,
        // give both lines the same time.
        if (ev.time < lastTime) return fail("time " + w[0] + " is earlier than the line before");
        if (w.size() < 2) return fail("missing action after the time");

        if (w[1] == "axis") {
            // The four words are the time, "axis", the name and the value, as in "0.5 axis
            // Horizontal -1".
            if (w.size() != 4) return fail("expected 'axis NAME VALUE'");
            if (!IsAxisName(w[2]))
                return fail("unknown axis " + Quoted(w[2]) + " (Horizontal or Vertical)");
            double v = 0;
            if (!ParseNumber(w[3], v)) return fail("expected a number, got " + Quoted(w[3]));
            ev.kind = DriveEvent::Kind::Axis;
            ev.axis = w[2];
            ev.value = static_cast<float>(v);
        } else {
            const ActionWord* found = nullptr;
            // The size test comes first so that w[2] is not read on a two-word line. The verb and
            // object pairs are unique, so at most one row matches even though the loop runs on.
            for (const auto& a : kActions)
                if (w.size() >= 3 && w[1] == a.verb && w[2] == a.object) found = &a;
            if (!found) {
                // With the object missing, only the verb is quoted: "1.0 press" reports press as
                // the unknown action.
                std::string action = w[1] + (w.size() >= 3 ? " " + w[2] : "");
                return fail("unknown action " + Quoted(action) +
                            " (press/release Forward|Backward, axis NAME VALUE, boost on|off)");
            }
            if (w.size() > 3) return fail("unexpected " + Quoted(w[3]) + " after the action");
            ev.kind = found->kind;
        }
        lastTime = ev.time;
        events.push_back(std::move(ev));
    }
    return true;
}

bool LoadDriveScript(const std::string& path, std::vector<DriveEvent>& events, std::string& error) {
    std::error_code ec;
    // On some platforms a folder can be opened as a stream and fails only when read, so it is
    // caught here with a clearer message. The error_code overload does not throw; a missing path
    // gives false and falls through to the open check.
    if (std::filesystem::is_directory(path, ec)) {
        error = Escaped(path) + ": is a folder, not an input file";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = Escaped(path) + ": cannot open the input file";
        return false;
    }
    std::ostringstream text;
    // An empty file inserts nothing and sets the fail bit on text, which is not tested. An empty
    // script therefore succeeds with no events.
    text << file.rdbuf();
    if (file.bad()) {
        error = Escaped(path) + ": cannot read the input file";
        return false;
    }
    return ParseDriveScript(text.str(), path, events, error);
}

}  // namespace gh
