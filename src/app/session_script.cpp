/*
 * Turns script text into a SessionScript, or into a single message naming the file and line of the
 * first mistake. LoadSessionScript reads the file and passes its text to ParseSessionScript, which
 * gives it to a fresh Reader. The Reader splits each line into words, picks the command by the
 * first word, checks the rest and appends the result; a failed check stores the message and
 * returns false all the way up. The word tables also serve the recorder through KeyWord and its
 * siblings, so writing and reading share one spelling.
 */
#include "app/session_script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/session_state_names.h"
#include "engine/core/quoted.h"
#include "engine/core/input_events.h"

namespace gh {
namespace {

using Kind = SessionCommand::Kind;

// Locale-independent, whole word, finite.
bool ParseNumber(const std::string& s, double& out) {
    // from_chars stops at the first character it cannot use, so p == end turns away "12abc". It
    // does accept "inf" and "nan", which is why isfinite is tested as well.
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

// "3.5" fails because reading stops at the point, and a value too large for 64 bits fails through
// the error code.
bool ParseWhole(const std::string& s, int64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// A word's index is its Key value, so the order here must follow the enum. The assertion compares
// only the counts and would not notice two words swapped.
constexpr std::string_view kKeyWords[] = {
    "Unknown", "Left", "Right", "Up",      "Down",  "W",     "A",   "S",  "D",
    "E",       "Q",    "LeftAlt", "Escape", "Space", "Enter", "F11", "C", "P"};
static_assert(std::size(kKeyWords) == size_t(Key::Count));
// Indexed by PadAxis in the same way, but there is no leading "Unknown", so searches start at 0.
constexpr std::string_view kPadAxisWords[] = {"LeftX", "LeftY", "TriggerLeft", "TriggerRight"};
static_assert(std::size(kPadAxisWords) == size_t(PadAxis::Count));
constexpr std::string_view kPadButtonWords[] = {"A",    "B",            "Start",        "Back",
                                                "LeftShoulder", "RightShoulder", "X", "Y"};
static_assert(std::size(kPadButtonWords) == size_t(PadButton::Count));

// Compares whole words with case, from index first onwards, and gives the index as the code. out
// is left alone when nothing matches.
template <size_t N>
bool FindWord(const std::string_view (&words)[N], const std::string& w, size_t first,
              uint8_t& out) {
    for (size_t i = first; i < N; ++i)
        if (words[i] == w) {
            out = static_cast<uint8_t>(i);
            return true;
        }
    return false;
}

// Lists the same words FindWord would accept for the same first, for use in its error message.
template <size_t N>
std::string Choices(const std::string_view (&words)[N], size_t first) {
    std::string all;
    for (size_t i = first; i < N; ++i) all += (all.empty() ? "" : ", ") + std::string(words[i]);
    return all;
}

// Used only in the unknown-command message. A command added to Line has to be added here by hand.
constexpr const char* kCommands =
    "fps, scene, wait, frames, frame, tap, press, release, key, axis, touch, mouse, scroll, "
    "pad-axis, pad-button, release-all, drive-to, drive-start, drive-stop, until, expect, "
    "screenshot, state";

// Reads one script; `fail` records the first mistake with its line.
class Reader {
public:
    explicit Reader(const std::string& file) { script_.file = file; }

    // The finished script is moved out at the end, so a Reader serves for one text. Text without
    // commands gives an empty script and no error.
    std::variant<SessionScript, std::string> Read(std::string_view text) {
        std::istringstream in{std::string(text)};
        std::string raw;
        while (std::getline(in, raw)) {
            ++line_;
            // The cut is made before quotes are looked at, so a # starts a comment inside a quoted
            // word too.
            if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
            if (!Split(raw)) return error_;
            // Blank and comment-only lines hold no words and are skipped, but they have been
            // counted, so messages match the line numbers of an editor.
            if (!w_.empty() && !Line()) return error_;
        }
        return std::move(script_);
    }

private:
    // Words between blanks; "double quotes" hold a word with blanks in it (a HUD line).
    bool Split(const std::string& raw) {
        w_.clear();
        for (size_t i = 0; i < raw.size();) {
            // The cast matters because isspace is undefined for negative values, which a plain
            // char can hold for bytes outside ASCII. A carriage return counts as a blank, so
            // Windows line ends do no harm.
            if (std::isspace(static_cast<unsigned char>(raw[i]))) {
                ++i;
            } else if (raw[i] == '"') {
                // A quote opens a quoted word only where a word begins; in the middle of one it is
                // an ordinary character. An empty pair of quotes gives an empty word.
                const size_t end = raw.find('"', i + 1);
                if (end == std::string::npos) return Fail("a quoted word has no closing quote");
                w_.push_back(raw.substr(i + 1, end - i - 1));
                i = end + 1;
            } else {
                size_t end = i;
                while (end < raw.size() && !std::isspace(static_cast<unsigned char>(raw[end]))) ++end;
                w_.push_back(raw.substr(i, end - i));
                i = end;
            }
        }
        return true;
    }

    // The returned false is passed up by the callers until Read hands back error_.
    bool Fail(const std::string& what) {
        // Words of the script are echoed: no control character of theirs reaches a terminal.
        error_ = Escaped(script_.file) + ":" + std::to_string(line_) + ": " + Escaped(what, 500);
        return false;
    }
    // Counts the words after the verb. Read skips lines without words, so the subtraction cannot
    // wrap. The commands call this before they index w_, which keeps those accesses in range.
    bool Count(size_t lo, size_t hi, const char* usage) {
        if (w_.size() - 1 < lo || w_.size() - 1 > hi)
            return Fail(std::string("expected '") + usage + "'");
        return true;
    }
    bool Number(size_t i, double& out, const char* what) {
        if (!ParseNumber(w_[i], out))
            return Fail(std::string("expected ") + what + ", got '" + w_[i] + "'");
        return true;
    }
    // Zero is allowed: "until" with 0 seconds then tests its expression just once.
    bool Seconds(size_t i, double& out) {
        if (!Number(i, out, "a number of seconds") ) return false;
        if (out < 0) return Fail("expected 0 seconds or more, got '" + w_[i] + "'");
        return true;
    }
    bool UpDown(size_t i, bool& down) {
        if (w_[i] != "down" && w_[i] != "up") return Fail("expected down or up, got '" + w_[i] + "'");
        down = w_[i] == "down";
        return true;
    }

    bool Line() {
        const std::string& verb = w_[0];
        SessionCommand c;
        // The runner puts this line number in its messages when the command fails during play.
        c.line = line_;
        // Headers return before started_ is set, so fps and scene may come in either order but not
        // after a command.
        if (verb == "fps" || verb == "scene") return Header(verb);
        started_ = true;
        if (verb == "wait") {
            c.kind = Kind::Wait;
            if (!Count(1, 1, "wait SECONDS") || !Seconds(1, c.seconds)) return false;
        } else if (verb == "frames") {
            c.kind = Kind::Frames;
            if (!Count(1, 1, "frames N")) return false;
            if (!ParseWhole(w_[1], c.count) || c.count < 0)
                return Fail("expected a number of frames, got '" + w_[1] + "'");
        } else if (verb == "frame") {
            c.kind = Kind::Frame;
            if (!Count(2, 2, "frame N SECONDS")) return false;
            // Frame numbers start at 1, unlike the count for "frames", where 0 is accepted and
            // runs nothing.
            if (!ParseWhole(w_[1], c.count) || c.count < 1)
                return Fail("expected a frame number, got '" + w_[1] + "'");
            if (!Seconds(2, c.seconds)) return false;
        } else if (verb == "tap" || verb == "press" || verb == "release") {
            c.kind = verb == "tap" ? Kind::Tap : verb == "press" ? Kind::Press : Kind::Release;
            // The joined text is a temporary that lives until the whole condition is evaluated, so
            // the pointer stays good during Count.
            if (!Count(1, 1, (verb + " NAME").c_str())) return false;
            c.name = w_[1];
        } else if (verb == "key") {
            c.kind = Kind::Key;
            if (!Count(2, 2, "key KEY down|up")) return false;
            // Starting at 1 leaves out "Unknown", both as a word to match and in the list of
            // choices.
            if (!FindWord(kKeyWords, w_[1], 1, c.code))
                return Fail("unknown key '" + w_[1] + "' (" + Choices(kKeyWords, 1) + ")");
            if (!UpDown(2, c.down)) return false;
        } else if (verb == "axis") {
            c.kind = Kind::Axis;
            if (!Count(2, 2, "axis NAME VALUE")) return false;
            if (w_[1] != "Horizontal" && w_[1] != "Vertical")
                return Fail("unknown axis '" + w_[1] + "' (Horizontal or Vertical)");
            c.name = w_[1];
            if (!Number(2, c.value, "a number")) return false;
        } else if (verb == "touch") {
            c.kind = Kind::Touch;
            if (!Count(4, 4, "touch ID down|move|up X Y")) return false;
            // The mouse has a pointer id of its own that is given by word; a negative number is
            // refused.
            if (w_[1] == "mouse")
                c.pointer = kScriptMouse;
            else if (!ParseWhole(w_[1], c.pointer) || c.pointer < 0)
                return Fail("expected a touch id (0 or more, or mouse), got '" + w_[1] + "'");
            if (w_[2] == "down")
                c.phase = SessionCommand::Phase::Down;
            else if (w_[2] == "move")
                c.phase = SessionCommand::Phase::Move;
            else if (w_[2] == "up")
                c.phase = SessionCommand::Phase::Up;
            else
                return Fail("expected down, move or up, got '" + w_[2] + "'");
            if (!Number(3, c.x, "a position") || !Number(4, c.y, "a position")) return false;
        } else if (verb == "mouse" || verb == "scroll") {
            c.kind = verb == "mouse" ? Kind::MouseMotion : Kind::Scroll;
            if (!Count(2, 2, (verb + " DX DY").c_str())) return false;
            if (!Number(1, c.x, "a number") || !Number(2, c.y, "a number")) return false;
        } else if (verb == "pad-axis") {
            c.kind = Kind::PadAxis;
            if (!Count(2, 2, "pad-axis AXIS VALUE")) return false;
            if (!FindWord(kPadAxisWords, w_[1], 0, c.code))
                return Fail("unknown pad axis '" + w_[1] + "' (" + Choices(kPadAxisWords, 0) + ")");
            if (!Number(2, c.value, "a number")) return false;
        } else if (verb == "pad-button") {
            c.kind = Kind::PadButton;
            if (!Count(2, 2, "pad-button BUTTON down|up")) return false;
            if (!FindWord(kPadButtonWords, w_[1], 0, c.code))
                return Fail("unknown pad button '" + w_[1] + "' (" +
                            Choices(kPadButtonWords, 0) + ")");
            if (!UpDown(2, c.down)) return false;
        } else if (verb == "release-all") {
            c.kind = Kind::ReleaseAll;
            if (!Count(0, 0, "release-all")) return false;
        } else if (verb == "drive-to") {
            c.kind = Kind::DriveTo;
            if (!Count(1, 2, "drive-to OBJECT [TIMEOUT]")) return false;
            c.name = w_[1];
            // The default goes in first and a third word, when there is one, overwrites it.
            c.seconds = kDefaultDriveSeconds;
            if (w_.size() == 3 && !Seconds(2, c.seconds)) return false;
        } else if (verb == "drive-start") {
            c.kind = Kind::DriveStart;
            if (!Count(1, 1, "drive-start OBJECT")) return false;
            c.name = w_[1];
        } else if (verb == "drive-stop") {
            c.kind = Kind::DriveStop;
            if (!Count(0, 0, "drive-stop")) return false;
        } else if (verb == "until" || verb == "expect") {
            c.kind = verb == "until" ? Kind::Until : Kind::Expect;
            size_t used = 0;
            if (!Expr(1, c.expr, used)) return false;
            c.seconds = kDefaultUntilSeconds;
            // Exactly one word left over is the timeout. In "until pref k == 1 20" the expression
            // ends with used at 5 and the line has 6 words, so 20 is the limit. After "expect", or
            // with more words left, it is an error.
            if (c.kind == Kind::Until && used + 1 == w_.size()) {
                if (!Seconds(used, c.seconds)) return false;
            } else if (used < w_.size()) {
                return Fail("unexpected '" + w_[used] + "' after the expression");
            }
        } else if (verb == "screenshot" || verb == "state") {
            c.kind = verb == "state" ? Kind::State : Kind::Screenshot;
            if (!Count(1, 1, (verb + " FILE").c_str())) return false;
            c.name = w_[1];
        } else {
            return Fail("unknown command '" + verb + "' (" + kCommands + ")");
        }
        // Reached only when the whole line has passed its checks, so the list holds complete
        // commands.
        script_.commands.push_back(std::move(c));
        return true;
    }

    // `fps N` and `scene NAME` say how the session starts: once each, before the rest.
    bool Header(const std::string& verb) {
        if (started_) return Fail(verb + " must come before the first command that plays");
        // The reference picks the flag that belongs to this header, so the test and the update
        // below serve both.
        bool& seen = verb == "fps" ? sawFps_ : sawScene_;
        if (seen) return Fail(verb + " is given twice");
        seen = true;
        if (verb == "scene") {
            if (!Count(1, 1, "scene NAME")) return false;
            script_.scene = w_[1];
            return true;
        }
        double fps = 0;
        if (!Count(1, 1, "fps N") || !Number(1, fps, "frames a second")) return false;
        if (fps < 1 || fps > 1000) return Fail("expected 1 to 1000 frames a second, got '" + w_[1] + "'");
        // 50 frames a second gives a step of 0.02 s. The lower limit of 1 also keeps the division
        // away from zero.
        script_.frameSeconds = 1.0 / fps;
        return true;
    }

    // NAME OP VALUE, pref KEY OP VALUE, shown OBJECT, hidden OBJECT, from word `i`; sets
    // `used` to the index of the first word after it.
    bool Expr(size_t i, SessionExpr& e, size_t& used) {
        // Joins words with single blanks for messages and for e.text. Quotes and the original
        // spacing are gone by then.
        auto words = [&](size_t from, size_t to) {
            std::string s;
            for (size_t k = from; k < to && k < w_.size(); ++k) s += (s.empty() ? "" : " ") + w_[k];
            return s;
        };
        if (i >= w_.size()) return Fail("missing expression (NAME OP VALUE, shown NAME or hidden NAME)");
        if (w_[i] == "shown" || w_[i] == "hidden") {
            if (i + 1 >= w_.size()) return Fail("expected '" + w_[i] + " NAME'");
            e.kind = w_[i] == "shown" ? SessionExpr::Kind::Shown : SessionExpr::Kind::Hidden;
            e.name = w_[i + 1];
            used = i + 2;
            e.text = words(i, used);
            return true;
        }
        size_t at = i;
        const StateName* state = nullptr;
        // A preference key is taken as written and leaves state null, so the checks below that
        // need a known type pass it by. Other names must be in the state table.
        if (w_[at] == "pref") {
            if (at + 1 >= w_.size()) return Fail("expected 'pref KEY OP VALUE'");
            e.pref = true;
            e.name = w_[++at];
        } else {
            state = FindStateName(w_[at]);
            if (!state) return Fail("unknown state name '" + w_[at] + "' (see the README's list)");
            e.name = w_[at];
        }
        ++at;
        // at now stands on the comparison, and a value must follow it.
        if (at + 1 >= w_.size()) return Fail("expected 'NAME OP VALUE' in '" + words(i, w_.size()) + "'");
        // The comparison has to be a word by itself, so blanks are needed on both sides of it.
        static constexpr std::pair<std::string_view, SessionExpr::Op> kOps[] = {
            {"==", SessionExpr::Op::Eq}, {"!=", SessionExpr::Op::Ne}, {"<", SessionExpr::Op::Lt},
            {"<=", SessionExpr::Op::Le}, {">", SessionExpr::Op::Gt},  {">=", SessionExpr::Op::Ge}};
        bool found = false;
        for (auto [word, op] : kOps)
            if (w_[at] == word) {
                e.op = op;
                found = true;
            }
        if (!found) return Fail("unknown comparison '" + w_[at] + "' (==, !=, <, <=, >, >=)");
        // The text is kept even when it reads as a number, and e.number tells which form applies.
        // true and false count as the numbers 1 and 0.
        e.word = w_[++at];
        e.number = ParseNumber(e.word, e.value);
        if (e.word == "true" || e.word == "false") {
            e.number = true;
            e.value = e.word == "true" ? 1.0 : 0.0;
        }
        // The right side may name another state to compare with. This is tried only after a number
        // has been ruled out, and not for preferences, where such a word stays plain text.
        if (state && !e.number) e.other = FindStateName(e.word) != nullptr;
        const bool ordering = e.op != SessionExpr::Op::Eq && e.op != SessionExpr::Op::Ne;
        // Ordering against a plain word is refused, and so is ordering a word state against a
        // number; "pref k < 5" passes and "pref k < abc" does not.
        if (ordering && !e.other && (!e.number || (state && state->word)))
            return Fail("'" + w_[at - 1] + "' compares numbers only, in '" + words(i, at + 1) + "'");
        // Remaining here are == and != on a numeric state with a word that is neither a number nor
        // a state name, most likely a misspelling.
        if (state && !state->word && !e.number && !e.other)
            return Fail(e.name + " is a number, got '" + e.word + "'");
        used = at + 1;
        e.text = words(i, used);
        return true;
    }

    SessionScript script_;
    // The words of the current line, with the verb at index 0; Split refills it for each line.
    std::vector<std::string> w_;
    std::string error_;
    int line_ = 0;
    bool started_ = false, sawFps_ = false, sawScene_ = false;
};

}  // namespace

std::variant<SessionScript, std::string> ParseSessionScript(std::string_view text,
                                                            const std::string& file) {
    return Reader(file).Read(text);
}

std::variant<SessionScript, std::string> LoadSessionScript(const std::string& path) {
    std::error_code ec;
    // The error code overload does not throw: a path that does not exist simply gives false and is
    // reported by the open below.
    if (std::filesystem::is_directory(path, ec)) return Escaped(path) + ": is a folder, not a script";
    std::ifstream in(path, std::ios::binary);
    if (!in) return Escaped(path) + ": cannot open the script";
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return Escaped(path) + ": cannot read the script";
    return ParseSessionScript(text.str(), path);
}

// Takes the raw value so that callers can cast the enum. A value past the table gives the first
// entry, and the view points at constant text that stays valid.
std::string_view KeyWord(uint8_t key) {
    return key < std::size(kKeyWords) ? kKeyWords[key] : kKeyWords[0];
}
std::string_view PadAxisWord(uint8_t axis) {
    // A value out of range still gives a word that the parser knows.
    return axis < std::size(kPadAxisWords) ? kPadAxisWords[axis] : "LeftX";
}
std::string_view PadButtonWord(uint8_t button) {
    return button < std::size(kPadButtonWords) ? kPadButtonWords[button] : "A";
}

}  // namespace gh
