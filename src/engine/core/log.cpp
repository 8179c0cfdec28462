/*
 * Sends each line to an in-memory history, to stderr and to an optional file, all held in one
 * shared state with a mutex. Warn goes through Write, so both get the same escaping.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

#include "engine/core/quoted.h"

namespace gh {
namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::string> history;
    std::ofstream file;
    bool echo = true;
};
LogState& State() {
    // Built on first use, so logging works even during static initialisation of other files.
    static LogState s;
    return s;
}
}  // namespace

void Log::Write(std::string_view text) {
    // Outside text inside a line (a path, a flag) must not split it or reach the terminal
    // as a control sequence.
    std::string escaped;
    // No length limit here, so a long line is kept whole. Plain text leaves `escaped` empty and is
    // used directly.
    if (!IsPlainText(text)) escaped = Escaped(text, std::string_view::npos);
    const std::string_view line = escaped.empty() ? text : escaped;
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.history.emplace_back(line);
    if (s.echo) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file.is_open()) {
        s.file << line << '\n';
        s.file.flush();
    }
}

void Log::Warn(std::string_view line) { Write("warning: " + std::string(line)); }

void Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

const std::vector<std::string>& Log::History() { return State().history; }

// Compares with the stored form: a line from Warn counts only with its "warning: " prefix.
int Log::Count(std::string_view line) {
    std::lock_guard lock(State().mutex);
    int n = 0;
    for (auto& l : State().history) n += (l == line);
    return n;
}

void Log::ClearHistory() {
    std::lock_guard lock(State().mutex);
    State().history.clear();
}

}  // namespace gh
