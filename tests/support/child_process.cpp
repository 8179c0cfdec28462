/*
 * Forks children off the test process and gathers what they produce: a string through one pipe, or
 * a program's output streams and exit status through three. The parent closes its copy of each
 * write end before reading, since a read sees end of file only once no process holds that end
 * open. Reading comes before waitpid, because a child stuck on a full pipe would not exit.
 */
#include "support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

namespace gh {

std::string RunInChild(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::string answer = body();
        ssize_t ignored = ::write(fds[1], answer.data(), answer.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string answer;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) answer.append(buf, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return answer;
}

int StartChild(const std::function<void()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        body();
        ::_exit(0);
    }
    return pid;
}

namespace {

std::string Drain(int fd) {
    std::string all;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) all.append(buf, n);
    ::close(fd);
    return all;
}

}  // namespace

ProgramRun RunProgram(const std::string& program, std::vector<std::string> args,
                      const std::string& input, const std::string& cwd) {
    int in[2], out[2], err[2];
    if (::pipe(in) || ::pipe(out) || ::pipe(err)) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        // The originals go once copied onto 0, 1 and 2: a child still holding in[1] would never
        // see its own standard input end.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
        if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(127);
        std::string path = program;
        std::vector<char*> argv{path.data()};
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(path.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    ssize_t written = ::write(in[1], input.data(), input.size());
    (void)written;
    ::close(in[1]);
    ProgramRun run;
    run.out = Drain(out[0]);
    run.err = Drain(err[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // 127 also stands for a chdir or execv that failed in the child.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool DropRootInChild() {
    if (::geteuid() != 0) return true;
    constexpr uid_t kNobody = 65534;
    // The group changes first, as setgid would be refused once setuid has given up root.
    return ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

}  // namespace gh
