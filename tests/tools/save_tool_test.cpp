#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

#include "engine/prefs/prefs_store.h"
#include "game/state/helper.h"
#include "support/save_vectors.h"
#include "support/temp_folder.h"

namespace gh {
namespace {

struct ToolRun {
    int status = -1;
    std::string out, err;
};

std::string Drain(int fd) {
    std::string all;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) all.append(buf, n);
    ::close(fd);
    return all;
}

// Runs the real program, as a player would. Inputs are small enough for one pipe buffer.
ToolRun RunTool(std::vector<std::string> args, const std::string& input = "") {
    int in[2], out[2], err[2];
    if (::pipe(in) || ::pipe(out) || ::pipe(err)) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
        std::string program = std::string(GH_BIN_DIR) + "/gravelhaul-save";
        std::vector<char*> argv{program.data()};
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    ssize_t written = ::write(in[1], input.data(), input.size());
    (void)written;
    ::close(in[1]);
    ToolRun run;
    run.out = Drain(out[0]);
    run.err = Drain(err[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

const SaveState kExtremes{
    1250, -7, 3, std::numeric_limits<int32_t>::min(), 65536, std::numeric_limits<int32_t>::max(),
    0};

std::vector<std::string> Listing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string() + ":" + std::to_string(e.file_size()));
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SaveTool, DecodeAndEncodeGoBetweenTheStoredValueAndTheRecord) {
    ToolRun decoded = RunTool({"decode"}, std::string(vectors::kExtremes) + "\n");
    EXPECT_EQ(decoded.status, 0) << decoded.err;
    EXPECT_EQ(decoded.out, Helper::Serialize(kExtremes) + "\n");

    // A tolerant record comes out in the stored form, exactly as the game will read it.
    ToolRun encoded = RunTool({"encode"},
                              "<SaveState>\n<activeUpgrade>2147483647</activeUpgrade>"
                              "<gold>1250</gold><level1Gold>-7</level1Gold><x/>"
                              "<completedLevel>3</completedLevel><upgradeOwned>"
                              "-2147483648</upgradeOwned><secondUpgradeOwned>65536"
                              "</secondUpgradeOwned></SaveState>");
    EXPECT_EQ(encoded.status, 0) << encoded.err;
    EXPECT_EQ(encoded.out, vectors::kExtremes);
}

TEST(SaveTool, ShowReadsTheDataFolderOfARunningGameAndChangesNothing) {
    TempFolder folder;
    PrefsOpenResult game = OpenPrefsStore(folder.path());
    game.store->SetString("save", vectors::kExtremes);
    game.store->Flush();  // the game at rest: its writer's thread changes nothing meanwhile
    const auto before = Listing(folder.path());
    for (const auto& args : {std::vector<std::string>{"show", "--data-dir", folder.path()},
                             std::vector<std::string>{"show", "--data-dir=" + folder.path()}}) {
        ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, Helper::Serialize(kExtremes) + "\n");
    }
    EXPECT_EQ(Listing(folder.path()), before);

    game.store.reset();  // a closed game leaves no log beside the store; show makes none
    const auto closed = Listing(folder.path());
    EXPECT_EQ(RunTool({"show", "--data-dir", folder.path()}).status, 0);
    EXPECT_EQ(Listing(folder.path()), closed);
}

TEST(SaveTool, BadInputGetsOneLineExitStatusTwoAndNoOutput) {
    TempFolder empty, noSave, unreadable;
    OpenPrefsStore(noSave.path()).store->SetInt("Controller", 1);
    OpenPrefsStore(unreadable.path()).store->SetString("save", vectors::kWrongRoot);
    struct Case {
        std::vector<std::string> args;
        std::string input;
    };
    const Case cases[] = {
        {{"decode"}, "not base64!"},
        {{"decode"}, vectors::kNoPadding},
        {{"decode"}, vectors::kOtherPhrase},
        {{"decode"}, vectors::kNotXml},
        {{"decode"}, vectors::kWrongRoot},
        {{"decode"}, ""},
        {{"encode"}, "not xml"},
        {{"encode"}, "<Save/>"},
        {{"encode"}, "<SaveState><gold>lots</gold></SaveState>"},
        {{"encode"}, "  \n"},
        {{"decode", "--verbose"}, vectors::kExtremes},
        {{"show", "--data-dir"}, ""},
        {{"show", "--data-dir", empty.path()}, ""},
        {{"show", "--data-dir", noSave.path()}, ""},
        {{"show", "--data-dir", unreadable.path()}, ""},
        {{"explode"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        ToolRun run = RunTool(c.args, c.input);
        std::string what = c.args.empty() ? "(none)" : c.args.back() + " <" + c.input + ">";
        EXPECT_EQ(run.status, 2) << what;
        EXPECT_EQ(run.out, "") << what;
        EXPECT_EQ(run.err.rfind("gravelhaul-save: ", 0), 0u) << what << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << what << ": " << run.err;
    }
}

}  // namespace
}  // namespace gh
