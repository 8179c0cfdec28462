#pragma once
#include <cstdlib>
#include <string>

namespace gh {

/// A reader's error: one line for a person, every byte printable or UTF-8 text, not a copy
/// of a huge input.
inline void CheckErrorLine(const std::string& error) {
    if (error.empty() || error.size() > 2000) std::abort();
    for (char c : error)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) std::abort();
}

}  // namespace gh
