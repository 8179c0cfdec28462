#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace gh {

/// Outside text (a flag's value, a file's words, a path) made safe to print in one line for a
/// person: control characters, bytes that are not UTF-8 and C1 controls are written as
/// escapes (\n, \t, \r, \\, \xHH), and text past `limit` bytes is cut, with its length said.
std::string Escaped(std::string_view text, size_t limit = 200);

/// Whether every byte of `text` prints as itself in one line (printable ASCII or UTF-8).
bool IsPlainText(std::string_view text);

/// Escaped(text) between single quotes, with a quote inside escaped as \'.
std::string Quoted(std::string_view text, size_t limit = 200);

}  // namespace gh
