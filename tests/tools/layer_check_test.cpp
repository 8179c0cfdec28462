/*
 * Tests the include-direction rules at three levels: CheckFile on single lines of text, the built
 * checking program on a small planted tree, and the real compiler with the engine's include folder
 * alone and then with the game's too. The last two go through RunCommand and are judged by exit
 * status and merged output. Their files live in a TempFolder that is removed with the test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "layer_check/layer_rules.h"
#include "support/temp_folder.h"

namespace gh {
namespace {

// status stays -1 when no pipe could be opened or the shell did not exit normally, so such a run
// cannot pass for an exit code of 0 or 1.
struct Output {
    int status = -1;
    std::string text;  // stdout and stderr together
};

Output RunCommand(const std::string& command) {
    Output out;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    // popen in "r" mode catches stdout alone, so stderr is folded into it. The redirection binds
    // to the last command in the string, so callers pass a single command.
    if (!pipe) return out;
    char buf[4096];
    // Drained before pclose, which closes the read end: a command still writing would be stopped
    // by SIGPIPE and its status would mislead.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.text.append(buf, n);
    const int status = ::pclose(pipe);
    // pclose returns a wait status, not an exit code, so the code has to be extracted from it.
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// Makes the parent folders first, because WriteFileBytes does not and would fail silently without
// them. Planting at an existing path replaces its contents.
void Plant(const TempFolder& tree, const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(tree / path).parent_path());
    WriteFileBytes(tree / path, text);
}

TEST(LayerCheck, EachRuleAsOneFileSeesIt) {
    struct Case {
        const char* path;
        const char* line;
        const char* fault;  // part of the reason given; "" = no fault
    } cases[] = {
        {"src/engine/core/a.cpp", "#include \"game/process_state.h\"", "includes game/ from below"},
        {"src/game/vehicle/a.h", "#include \"scenes/scene_list.h\"", "includes scenes/"},
        {"src/scenes/a.cpp", "#include \"app/options.h\"", "includes app/"},
        {"tests/engine/core/a_test.cpp", "#include \"game/process_state.h\"", "includes game/"},
        {"tests/support/a.h", "#include \"scenes/scene_list.h\"", "includes scenes/"},
        {"src/engine/physics/a.cpp", "#include \"../../game/x.h\"", "'..'"},
        {"src/game/a.cpp", "#include <sqlite3.h>", "SQLite belongs to src/engine/prefs alone"},
        {"src/game/ads/a.cpp", "#include <SDL2/SDL.h>", "SDL2"},
        {"src/scenes/a.cpp", "  #  include <btBulletDynamicsCommon.h>", "Bullet"},
        {"src/engine/render/a.cpp", "#include <AL/al.h>", "OpenAL"},
        {"src/engine/uix/a.cpp", "#include <GLES3/gl3.h>", "OpenGL ES"},
        {"src/game/levels/a.cpp", "#include <openssl/evp.h>", "OpenSSL"},
        {"src/app/a.cpp", "#include <gtest/gtest.h>", "GoogleTest"},
        // what the rules allow
        {"src/game/openworld/a.cpp", "#include \"engine/core/component.h\"", ""},
        {"src/app/a.cpp", "#include \"scenes/scene_list.h\"", ""},
        {"tests/game/a_test.cpp", "#include \"scenes/scene_list.h\"", ""},
        {"tests/support/game/a.cpp", "#include \"scenes/scene_list.h\"", ""},
        {"src/engine/prefs/a.cpp", "#include <sqlite3.h>", ""},
        {"tests/engine/prefs/a_test.cpp", "#include <sqlite3.h>", ""},
        {"src/engine/ui/a.cpp", "#include <SDL_ttf.h>", ""},
        {"src/game/state/a.cpp", "#include <pugixml.hpp>", ""},
        {"src/app/a.h", "#include <nlohmann/json.hpp>", ""},
        {"src/game/a.h", "#include <nlohmann/json.hpp>", "nlohmann/json"},
        {"bench/a.cpp", "#include <openssl/evp.h>", ""},
        {"src/game/a.cpp", "#include <glm/glm.hpp>", ""},
        {"src/game/a.cpp", "#include <unistd.h>", ""},
        {"src/game/a.cpp", "// #include is how a file takes in another", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + ": " + c.line);
        const auto faults = layers::CheckFile(c.path, std::string("// top\n") + c.line + "\n");
        // front() is reached only when the expectation fails, which is when the list has an
        // element.
        if (*c.fault == '\0') {
            EXPECT_TRUE(faults.empty()) << faults.front().why;
            continue;
        }
        // ASSERT rather than EXPECT, as faults[0] below would be out of bounds on an empty list.
        // It also ends the test, so later cases do not run.
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].line, 2);
        EXPECT_NE(faults[0].why.find(c.fault), std::string::npos) << faults[0].why;
    }
}

// The program the tests run on the source tree, on a small tree of its own: clean, then with
// a wrong-direction include and a library header planted in it.
TEST(LayerCheck, TheProgramFailsOnAPlantedFaultAndNamesWhere) {
    TempFolder tree;
    Plant(tree, "src/engine/core/clock.h", "#pragma once\n#include <cstdint>\n");
    Plant(tree, "src/game/fuel.cpp", "#include \"engine/core/clock.h\"\n#include <glm/glm.hpp>\n");
    const std::string check = std::string(GH_BIN_DIR) + "/gravelhaul-layer-check " + tree.path();
    // The clean run comes first to show that the later failure is due to the two files planted
    // after it.
    Output clean = RunCommand(check);
    EXPECT_EQ(clean.status, 0) << clean.text;

    Plant(tree, "src/engine/core/clock.cpp",
          "#include \"engine/core/clock.h\"\n#include \"game/fuel.h\"\n");
    Plant(tree, "tests/game/fuel_test.cpp", "#include <AL/al.h>\n");
    Output planted = RunCommand(check);
    EXPECT_EQ(planted.status, 1);
    EXPECT_NE(planted.text.find("src/engine/core/clock.cpp:2: #include \"game/fuel.h\""),
              std::string::npos)
        << planted.text;
    EXPECT_NE(planted.text.find("tests/game/fuel_test.cpp:1: #include <AL/al.h>: OpenAL"),
              std::string::npos)
        << planted.text;
}

// The build itself holds the direction: through the engine's include folder a game header is
// not there at all, while the game's folder and the engine's together compile the same line.
TEST(LayerCheck, TheEnginesIncludeFolderDoesNotHoldTheGame) {
    TempFolder dir;
    WriteFileBytes(dir / "planted.cpp", "#include \"game/process_state.h\"\n");
    // -fsyntax-only resolves includes without writing an object file. The slash in dir /
    // "planted.cpp" binds tighter than the plus signs, so the full path is built before it is
    // joined to the command.
    const std::string compile = std::string(GH_CXX_COMPILER) + " -std=c++20 -fsyntax-only " +
                                dir / "planted.cpp" + " -I" GH_INCLUDE_ROOTS "/engine";
    Output engineOnly = RunCommand(compile);
    EXPECT_NE(engineOnly.status, 0);
    // A non-zero status could come from any compiler failure, so the output must also name the
    // header.
    EXPECT_NE(engineOnly.text.find("game/process_state.h"), std::string::npos) << engineOnly.text;
    // The control: one more -I is the only change, so success here shows that the absent folder
    // caused the failure above.
    Output withGame = RunCommand(compile + " -I" GH_INCLUDE_ROOTS "/game");
    EXPECT_EQ(withGame.status, 0) << withGame.text;
}

}  // namespace
}  // namespace gh
