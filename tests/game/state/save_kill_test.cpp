/*
 * Kills a saving process at varying moments and checks that the store on disk still holds a whole,
 * recent record. A forked child saves in an endless loop and sends each gold value through a pipe
 * after its Save has returned. The parent reads some of these, kills the child, reads what is left
 * in the pipe and then opens the same folder itself. The folder is kept from round to round, so
 * the gold value keeps growing.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"
#include "game/state/helper.h"
#include "game/state/pref_keys.h"
#include "game/state/save_manager.h"
#include "support/temp_folder.h"

namespace gh {
namespace {

// The game in miniature: a save store that saves a changed record as fast as it can and
// reports each gold value once its Save has returned.
[[noreturn]] void SaveForever(const std::string& dir, int reportFd) {
    Log::SetEcho(false);
    PrefsOpenResult opened = OpenPrefsStore(dir);
    // _exit ends the forked copy without running the exit handlers inherited from the test
    // process. The codes 3 and 4 tell the two failures apart in the status that the parent prints.
    if (!opened.store || !opened.messages.empty()) ::_exit(3);
    Engine engine;
    engine.setPrefs(opened.store.get());
    engine.addExtraScene({"Kill", [](Scene&, const ProgressFn&) {}});
    Scene& scene = engine.LoadSceneNow("Kill");
    // Adding the component loads the stored record, so counting continues where the previous child
    // was stopped.
    SaveManager& store = scene.CreateObject("SaveManager").AddComponent<SaveManager>();
    for (;;) {
        store.state.gold += 1;
        // Both fields are derived from gold, so a record mixed from two different saves would not
        // add up.
        store.state.level1Gold = -store.state.gold;
        store.state.upgradeOwned = store.state.gold * 7;
        store.Save();
        if (::write(reportFd, &store.state.gold, sizeof store.state.gold) !=
            sizeof store.state.gold)
            ::_exit(4);
    }
}

// A pipe read may deliver fewer bytes than asked for, so the loop collects them until the value is
// complete. False means end of data or an error, and the value may then be partly overwritten.
bool ReadReport(int fd, int32_t* gold) {
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(gold);
    while (got < sizeof *gold) {
        ssize_t n = ::read(fd, bytes + got, sizeof *gold - got);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

TEST(SaveUnderKill, EveryReturnedSaveSurvivesASigkillAtAnyMoment) {
    const char* ci = std::getenv("CI");
    const int rounds = ci && std::string_view(ci) == "true" ? 200 : 30;
    TempFolder folder;
    // The fixed seed repeats the same save counts in each run; the exact moment of the kill still
    // varies with scheduling.
    std::mt19937 random(20261222);
    int32_t returned = 0;
    for (int round = 0; round < rounds; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveForever(folder.path(), fds[1]);
        }
        ::close(fds[1]);
        // The kill lands somewhere inside a later Save (or a checkpoint) of the child.
        const int saves = 1 + static_cast<int>(random() % 150);
        int32_t gold = 0;
        // The second loop drains reports written before the kill. It ends because the parent has
        // closed its own write end, so the pipe reports end of data once the child is gone.
        for (int n = 0; n < saves && ReadReport(fds[0], &gold); ++n) returned = gold;
        ::kill(child, SIGKILL);
        while (ReadReport(fds[0], &gold)) returned = gold;
        ::close(fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        // An exit by itself would mean that the child failed to open the store or to write a
        // report.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended early, status " << status;

        PrefsOpenResult reopened = OpenPrefsStore(folder.path());
        ASSERT_TRUE(reopened.store) << "round " << round;
        ASSERT_TRUE(reopened.messages.empty()) << reopened.messages.front();
        SaveState stored;
        ASSERT_NO_THROW(stored = Helper::Deserialize(
                            Helper::Decrypt(reopened.store->GetString(prefkeys::kSave))))
            << "round " << round;
        // The save in flight at the kill may or may not have landed; none before it is lost.
        EXPECT_GE(stored.gold, returned) << "round " << round;
        // The child can be killed after a Save but before its report: with 57 as the last report,
        // the record may hold 57 or 58.
        EXPECT_LE(stored.gold, returned + 1) << "round " << round;
        EXPECT_EQ(stored.level1Gold, -stored.gold);
        EXPECT_EQ(stored.upgradeOwned, stored.gold * 7);
        // The next child starts from the stored value, which may be one above the last report.
        returned = stored.gold;
    }
}

}  // namespace
}  // namespace gh
