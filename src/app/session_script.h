#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gh {

/// A condition on the game's state: `NAME OP VALUE` (NAME a state name, or `pref KEY`),
/// `shown OBJECT` or `hidden OBJECT`.
struct SessionExpr {
    enum class Kind : uint8_t { Compare, Shown, Hidden };
    enum class Op : uint8_t { Eq, Ne, Lt, Le, Gt, Ge };
    Kind kind = Kind::Compare;
    std::string name;   ///< state name, pref key or object name
    bool pref = false;  ///< `name` is a stored preference key
    Op op = Op::Eq;
    std::string word;     ///< the value compared with, as written
    bool number = false;  ///< `word` is a number
    bool other = false;   ///< `word` is another state value, compared by its value
    double value = 0.0;   ///< its value when it is
    std::string text;     ///< the whole expression as written, for messages
};

/// One line of a session script.
struct SessionCommand {
    enum class Kind : uint8_t {
        Wait,        ///< seconds: game seconds
        Frames,      ///< count frames of the script's step
        Frame,       ///< one recorded frame: count is its number, seconds its step
        Tap,         ///< name: a UI control
        Press,       ///< name: a UI control, held
        Release,     ///< name: a UI control held before
        Key,         ///< key, down
        Axis,        ///< name: a virtual axis, value
        Touch,       ///< pointer, phase, x, y (canvas units)
        MouseMotion, ///< x, y: relative movement (canvas units)
        Scroll,      ///< x, y: wheel steps
        PadAxis,     ///< code, value
        PadButton,   ///< code, down
        ReleaseAll,  ///< focus lost, app to the background: every held control lets go
        DriveTo,     ///< name: an object; seconds: time allowed
        DriveStart,  ///< name: an object (a recording: the route driver sets off this frame)
        DriveStop,   ///< a recording: the route driver lets go this frame
        Until,       ///< expr; seconds: time allowed
        Expect,      ///< expr
        Screenshot,  ///< name: a PNG file
        State,       ///< name: a JSON file
    };
    enum class Phase : uint8_t { Down, Move, Up };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string name;
    double seconds = 0.0;
    int64_t count = 0;
    int64_t pointer = 0;  ///< touch id; kScriptMouse for the mouse
    Phase phase = Phase::Down;
    bool down = false;
    uint8_t code = 0;  ///< Key, PadAxis or PadButton value
    double value = 0.0, x = 0.0, y = 0.0;
    SessionExpr expr;
};

/// A parsed session script.
struct SessionScript {
    std::string file;          ///< the name used in messages
    std::string scene;         ///< start scene; empty: the menu
    double frameSeconds = 1.0 / 60.0;
    std::vector<SessionCommand> commands;
};

/// The touch id that stands for the mouse in a script (`touch mouse down X Y`).
inline constexpr int64_t kScriptMouse = -1;
/// Time an `until` may take, and a `drive-to`, when the line gives none (game seconds).
inline constexpr double kDefaultUntilSeconds = 30.0;
inline constexpr double kDefaultDriveSeconds = 180.0;

/// Parses a session script: one command a line, `#` comments. Returns the script, or one
/// line "FILE:LINE: what is wrong". Pure: it reads nothing but `text`.
std::variant<SessionScript, std::string> ParseSessionScript(std::string_view text,
                                                            const std::string& file);

/// Reads a script file and parses it; an unreadable file is an error line too.
std::variant<SessionScript, std::string> LoadSessionScript(const std::string& path);

/// The script spelling of an engine key, a pad axis or a pad button (for recordings).
std::string_view KeyWord(uint8_t key);
std::string_view PadAxisWord(uint8_t axis);
std::string_view PadButtonWord(uint8_t button);

}  // namespace gh
