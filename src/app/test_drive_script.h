#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace gh {

/// One timed line of a test-drive input file: `TIME ACTION [VALUE]`.
struct DriveEvent {
    enum class Kind {
        PressForward,
        ReleaseForward,
        PressBackward,
        ReleaseBackward,
        Axis,
        BoostOn,
        BoostOff
    };
    double time = 0.0;  ///< game seconds since the drive began
    Kind kind = Kind::PressForward;
    std::string axis;    ///< for Axis: the axis name
    float value = 0.0f;  ///< for Axis: the axis value
    int line = 0;        ///< line in the file, for messages
};

/// Parses an input script. On a mistake returns false and sets `error` to one line
/// "NAME:LINE: what is wrong". Times must not go backwards.
bool ParseDriveScript(std::string_view text, const std::string& name,
                      std::vector<DriveEvent>& events, std::string& error);

/// Reads and parses the file at `path`; a missing or unreadable file is an error too.
bool LoadDriveScript(const std::string& path, std::vector<DriveEvent>& events, std::string& error);

}  // namespace gh
