// The store killed at random moments: a game process setting a key as fast as it can is
// SIGKILLed after a random number of returned changes, a damaged journal is laid in now and
// then, and the next start-up (the journal replay) is itself killed after a random delay.
// A third start then reads the store. Every change whose Set returned (the writer said so
// through a pipe) must be there; every damaged journal must be kept, and named in the log by
// the start that found it, killed or not. Not a timing: the counters are the result (changes_lost must be 0).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs_journal.h"
#include "engine/prefs/prefs_store.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

int64_t LastAcked(int fd, int64_t last) {
    int64_t n = 0;
    while (::read(fd, &n, sizeof n) == static_cast<ssize_t>(sizeof n)) last = n;
    return last;
}

void KillAndWait(pid_t pid, bool* killed) {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    *killed = WIFSIGNALED(status);
}

void BM_KilledStoreLosesNothing(benchmark::State& state) {
    const int rounds = static_cast<int>(state.range(0));
    Log::SetEcho(false);
    std::mt19937 random(11);
    int64_t acked = 0, lost = 0, writerKills = 0, startKills = 0, damaged = 0, reported = 0;
    for (auto _ : state) {
        char pattern[] = "/tmp/gravelhaul-kills-XXXXXX";
        const std::string dir = ::mkdtemp(pattern);
        int64_t next = 1;
        for (int round = 0; round < rounds; ++round) {
            int fds[2];
            if (::pipe(fds) != 0) std::abort();
            const int wanted = std::uniform_int_distribution<int>(1, 3000)(random);
            const pid_t writer = ::fork();
            if (writer == 0) {
                ::close(fds[0]);
                auto prefs = OpenPrefsStore(dir).store;
                for (int64_t n = next;; ++n) {
                    prefs->SetInt("n", static_cast<int32_t>(n));
                    if (::write(fds[1], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(3);
                }
            }
            ::close(fds[1]);
            int64_t last = next - 1, n = 0;
            for (int got = 0; got < wanted && ::read(fds[0], &n, sizeof n) == sizeof n; ++got)
                last = n;
            bool killed = false;
            KillAndWait(writer, &killed);
            writerKills += killed;
            last = LastAcked(fds[0], last);  // written before the kill: those returned too
            ::close(fds[0]);
            acked += last - (next - 1);

            if (round % 4 == 3) {
                // Damage after the last whole record of the newest journal.
                const auto journals = ListJournals(dir);
                if (!journals.empty()) {
                    const int fd = ::open(journals.back().path.c_str(), O_WRONLY | O_APPEND);
                    const char zeros[16] = {};
                    if (fd >= 0 && ::write(fd, zeros, sizeof zeros) == sizeof zeros) ++damaged;
                    if (fd >= 0) ::close(fd);
                }
            }

            const int delayUs = std::uniform_int_distribution<int>(0, 6000)(random);
            const pid_t starter = ::fork();
            if (starter == 0) {
                Log::SetFile(dir + "/log.txt");
                OpenPrefsStore(dir);
                ::_exit(0);
            }
            ::usleep(static_cast<useconds_t>(delayUs));
            KillAndWait(starter, &killed);
            startKills += killed;

            Log::SetFile(dir + "/log.txt");
            PrefsOpenResult r = OpenPrefsStore(dir);
            Log::SetFile("");
            const int64_t stored = r.store ? r.store->GetInt("n") : 0;
            if (stored < last) lost += last - stored;
            next = std::max(stored, last) + 1;
        }
        int64_t kept = 0;
        for (const auto& e : fs::directory_iterator(dir))
            kept += e.path().filename().string().find(".damaged") != std::string::npos;
        state.counters["damaged_kept"] = static_cast<double>(kept);
        // Each damaged journal named in the log at least once, by whichever start found it.
        std::set<std::string> named;
        std::ifstream log(dir + "/log.txt");
        for (std::string line; std::getline(log, line);)
            if (const size_t at = line.find("the journal "); line.find("is damaged") != line.npos)
                named.insert(line.substr(at, line.find(' ', at + 12) - at));
        reported = static_cast<int64_t>(named.size());
        fs::remove_all(dir);
    }
    state.counters["writer_kills"] = static_cast<double>(writerKills);
    state.counters["startup_kills"] = static_cast<double>(startKills);
    state.counters["changes_returned"] = static_cast<double>(acked);
    state.counters["changes_lost"] = static_cast<double>(lost);
    state.counters["journals_damaged"] = static_cast<double>(damaged);
    state.counters["damaged_reported"] = static_cast<double>(reported);
}
BENCHMARK(BM_KilledStoreLosesNothing)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace gh

BENCHMARK_MAIN();
