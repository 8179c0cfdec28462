#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "scenes/scene_list.h"
#include "support/child_process.h"

namespace gh {
namespace {

// The scene check walks the game's own build list, as the engine holds it: every scene the
// game ships is checked, each once, in build order, and all of them pass.
TEST(CheckScenes, ChecksEveryShippedSceneFromTheGamesOwnList) {
    Engine engine;
    RegisterScenes(engine);
    const std::vector<std::string> shipped = engine.buildListNames();
    ASSERT_EQ(shipped.size(), 15u);
    EXPECT_EQ(shipped.front(), "Menu");
    EXPECT_EQ(shipped.back(), "OpenWorld");

    const ProgramRun run = RunProgram(std::string(GH_BIN_DIR) + "/gravelhaul", {"--check-scenes"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    std::vector<std::string> checked;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name, verdict;
        words >> name >> verdict;
        EXPECT_EQ(verdict, "ok") << line;
        checked.push_back(name);
    }
    EXPECT_EQ(checked, shipped);
}

}  // namespace
}  // namespace gh
