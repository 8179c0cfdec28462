// The scripted session's reader (--script).
#include <cmath>
#include <cstdlib>

#include "app/session_script.h"
#include "fuzz/script_line_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = gh::ParseSessionScript(text, "session.txt");
    // The parser answers with a variant: an error string, whose form is checked here, or a script,
    // whose numbers are checked below.
    if (const std::string* error = std::get_if<std::string>(&parsed)) {
        gh::CheckErrorLine(*error);
        return 0;
    }
    const gh::SessionScript& script = std::get<gh::SessionScript>(parsed);
    // Negating the comparison also catches NaN, for which `> 0.0` is false; isfinite then rules
    // out infinity.
    if (!(script.frameSeconds > 0.0) || !std::isfinite(script.frameSeconds)) std::abort();
    for (const gh::SessionCommand& c : script.commands)
        if (!std::isfinite(c.seconds) || c.seconds < 0.0 || c.line < 1) std::abort();
    return 0;
}
