/*
 * Loads the registered scenes one after another and turns what FindUnsetReferences returns for
 * each into a printed line and an exit status. A first engine serves only to list the names. Each
 * scene then gets reset process state, a new engine and a new in-memory store, so that results do
 * not depend on the scenes loaded before and the player's own store is not used.
 */
#include "app/check_scenes.h"

#include <cstdio>
#include <string>
#include <vector>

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
    // The scenes the game ships, as the game itself registers them.
    std::vector<std::string> names;
    {
        Engine listed;
        RegisterScenes(listed);
        names = listed.buildListNames();
    }
    for (const std::string& name : names) {
        ResetProcessState();
        Engine engine;
        auto prefs = PrefsStore::InMemory();
        engine.setPrefs(prefs.get());
        RegisterScenes(engine);
        engine.LoadSceneNow(name);
        std::vector<std::string> missing = FindUnsetReferences(engine.activeScene());
        if (missing.empty()) {
            std::printf("%-10s ok\n", name.c_str());
        } else {
            // Counts scenes, not references: a scene with three unset references adds one.
            ++failures;
            std::printf("%-10s %zu unset: ", name.c_str(), missing.size());
            for (size_t i = 0; i < missing.size(); ++i)
                std::printf("%s%s", i ? ", " : "", missing[i].c_str());
            std::printf("\n");
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace gh
