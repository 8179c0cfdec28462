#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "scenes/levels/level_desc.h"
#include "scenes/scene_check.h"
#include "scenes/menu_game.h"

namespace gh {
namespace {

// Every scene of the front end and the career loads headless with every reference its
// components need, starts without a warning and runs a second.
TEST(FrontEndScenes, LoadWithEveryReferenceSetAndStartCleanly) {
    std::vector<std::string> names{"Menu", "GameOver"};
    for (int n = 1; n <= kCareerLevels; ++n) names.push_back("Level" + std::to_string(n));
    for (const std::string& name : names) {
        MenuGame game;
        game.Boot();
        Log::ClearHistory();
        Scene& scene = game.engine().LoadSceneNow(name);
        EXPECT_EQ(FindUnsetReferences(scene), std::vector<std::string>{}) << name;
        game.t.Seconds(1.0f);
        for (const std::string& line : Log::History())
            EXPECT_EQ(line.rfind("warning", 0), std::string::npos) << name << ": " << line;
    }
}

}  // namespace
}  // namespace gh
