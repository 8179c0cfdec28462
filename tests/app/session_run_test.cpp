// The game played from scripts as a tester runs it: the real program, headless, its exit
// status and its one line for each way a session can go wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace gh {
namespace {

struct Session {
    TempFolder folder;
    ProgramRun Play(const std::string& script) {
        WriteFileBytes(folder / "s.txt", script);
        return RunProgram(std::string(GH_BIN_DIR) + "/gravelhaul",
                          {"--headless", "--data-dir", folder / "data", "--script", "s.txt"}, "",
                          folder.path());
    }
    // The first line the game wrote to stderr that is its own (the log has lines too).
    static std::string Line(const ProgramRun& run) {
        size_t at = run.err.find("gravelhaul: ");
        return at == std::string::npos ? "" : run.err.substr(at, run.err.find('\n', at) - at);
    }
};

TEST(ScriptedSession, EachFailureIsOneLineWithTheScriptsFileAndLine) {
    struct Case {
        const char* script;
        int status;
        const char* line;
    };
    const Case cases[] = {
        {"frames 2\nexpect gold == 5\n", 1, "gravelhaul: s.txt:2: expected gold == 5, saw 0"},
        {"until scene == OpenWorld 0.25\n", 1,
         "gravelhaul: s.txt:1: scene == OpenWorld did not hold within 0.25 s, saw Menu"},
        {"frames 2\ntap SettingsButton\nwait 0.5\ntap GarageButton\n", 1,
         "gravelhaul: s.txt:4: cannot tap GarageButton: MenuCanvas/SettingsPanel covers it"},
        {"frames 2\ntap ResetPanel\n", 1, "gravelhaul: s.txt:2: cannot tap ResetPanel: it is hidden"},
        {"frames 2\ntap NextTruck\n", 1,
         "gravelhaul: s.txt:2: cannot tap NextTruck: it is off the screen"},
        {"frames 2\nexpect shown Nowhere\n", 2,
         "gravelhaul: s.txt:2: no object named 'Nowhere' in scene Menu"},
        {"drive-to GarageButton\n", 1, "gravelhaul: s.txt:1: drive-to GarageButton: no truck is being driven"},
        {"release Forward\n", 2,
         "gravelhaul: s.txt:1: release Forward: it is not held (press it first)"},
        {"frame 3 0.02\n", 2, "gravelhaul: s.txt:1: frame 3 out of order (the next is 1)"},
        {"frames 2\ntap QuitButton\nwait 1\n", 1,
         "gravelhaul: s.txt:3: the game quit before this line"},
    };
    for (const Case& c : cases) {
        Session s;
        ProgramRun run = s.Play(c.script);
        EXPECT_EQ(run.status, c.status) << c.script << run.err;
        EXPECT_EQ(Session::Line(run), c.line) << c.script;
        // A failed expectation leaves the whole state beside the script.
        const std::string dump = ReadFileBytes(s.folder / "s.state.json");
        if (c.status == 1) {
            ASSERT_FALSE(dump.empty()) << c.script;
            EXPECT_EQ(nlohmann::json::parse(dump).at("scene"), "Menu");
        } else {
            EXPECT_EQ(dump, "") << c.script;
        }
    }
}

// A script that cannot be read, or names a scene the game does not have, changes nothing.
TEST(ScriptedSession, AScriptThatDoesNotParseLeavesTheDataFolderAlone) {
    for (const char* script : {"wait 1\nhonk\n", "scene Nowhere\nwait 1\n"}) {
        Session s;
        ProgramRun run = s.Play(script);
        EXPECT_EQ(run.status, 2) << script;
        EXPECT_NE(Session::Line(run).find("s.txt"), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(s.folder / "data")) << script;
    }
}

TEST(ScriptedSession, APassingScriptExitsZeroAndItsStateLinesWriteTheDump) {
    Session s;
    ProgramRun run = s.Play("frames 3\nexpect frame == 3\nexpect menuGold == gold\nstate out.json\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const auto state = nlohmann::json::parse(ReadFileBytes(s.folder / "out.json"));
    EXPECT_EQ(state.at("frame"), 3);
    EXPECT_EQ(state.at("time"), 0.05);
    EXPECT_TRUE(state.at("prefs").contains("save"));
}

}  // namespace
}  // namespace gh
