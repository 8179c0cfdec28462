#include "app/check_scenes.h"

#include <cstdio>

#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"
#include "game/process_state.h"
#include "scenes/scene_check.h"
#include "scenes/scene_list.h"

namespace gh {

int RunCheckScenes(const Options&) {
    Log::SetEcho(false);
    int failures = 0;
    const char* names[] = {"Menu",   "Level1",  "Level2",  "Level3",   "Level4",
                           "Level5", "Level6",  "Level7",  "Level8",   "Level9",
                           "Level10", "Level11", "Level12", "GameOver", "OpenWorld"};
    for (const char* name : names) {
        ResetProcessState();
        Engine engine;
        auto prefs = PrefsStore::InMemory();
        engine.setPrefs(prefs.get());
        RegisterScenes(engine);
        if (!engine.hasScene(name)) {
            std::printf("%-10s not built yet\n", name);
            continue;
        }
        engine.LoadSceneNow(name);
        std::vector<std::string> missing = FindUnsetReferences(engine.activeScene());
        if (missing.empty()) {
            std::printf("%-10s ok\n", name);
        } else {
            ++failures;
            std::printf("%-10s %zu unset: ", name, missing.size());
            for (size_t i = 0; i < missing.size(); ++i)
                std::printf("%s%s", i ? ", " : "", missing[i].c_str());
            std::printf("\n");
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace gh
