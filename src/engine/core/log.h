#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace gh {

/// The debug log: one line a call, to stderr and to log.txt in the data folder.
/// Tests read back what was written through History().
class Log {
public:
    /// Writes one line as it stands, but for characters that would not print as themselves
    /// (a line break, a terminal's control sequence), which are escaped (see quoted.h).
    static void Write(std::string_view line);
    /// Writes one line prefixed "warning: " (content mistakes, damaged input).
    static void Warn(std::string_view line);
    /// Sends every further line to this file as well (appended); empty path closes it.
    static void SetFile(const std::string& path);
    /// Turns the copy to stderr on or off (tests keep it quiet).
    static void SetEcho(bool echo);
    /// Every line written since the last ClearHistory().
    static const std::vector<std::string>& History();
    /// How many lines equal `line` exactly.
    static int Count(std::string_view line);
    static void ClearHistory();
};

}  // namespace gh
