// The test drive's input reader (--input).
#include <cmath>
#include <cstdlib>

#include "app/test_drive_script.h"
#include "fuzz/script_line_check.h"

// Reads the bytes as a drive script. A rejected script must come with an error line that passes
// CheckErrorLine.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<gh::DriveEvent> events;
    std::string error;
    if (!gh::ParseDriveScript(text, "drive.txt", events, error)) {
        gh::CheckErrorLine(error);
        return 0;
    }
    double last = 0.0;
    for (const gh::DriveEvent& e : events) {
        // Equal times are allowed. NaN needs the explicit check, as comparing it with `last` is
        // false.
        if (!std::isfinite(e.time) || e.time < last) std::abort();
        last = e.time;
    }
    return 0;
}
