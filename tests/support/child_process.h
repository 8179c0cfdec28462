#pragma once
#include <functional>
#include <string>
#include <vector>

namespace gh {

/// Runs `body` in a forked child and returns what it returned (through a pipe); the child
/// ends with _exit, so it never runs the parent's tests or destructors. Empty when the child
/// died before answering.
std::string RunInChild(const std::function<std::string()>& body);

/// Starts `body` in a forked child that ends with _exit(0) once it returns; the caller waits
/// for it (or kills it) by the returned id.
int StartChild(const std::function<void()>& body);

/// What a program run with RunProgram said and how it ended.
struct ProgramRun {
    int status = -1;  ///< exit status; -1 when it did not exit normally
    std::string out, err;
};

/// Runs `program` with `args` in the folder `cwd` (empty: this one), `input` on its
/// standard input, and waits for it. Inputs are small enough for one pipe buffer.
ProgramRun RunProgram(const std::string& program, std::vector<std::string> args,
                      const std::string& input = "", const std::string& cwd = "");

/// In a child running as root: becomes the unprivileged user "nobody", so that file
/// permissions hold (root writes through a read-only folder). False if that failed.
bool DropRootInChild();

}  // namespace gh
