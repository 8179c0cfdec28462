/*
 * Hands the engine its scenes in order, the place in the list being the scene's index (Menu goes
 * first, so Level1 lands at 1), then adds the extra ones separately.
 */
#include "scenes/scene_list.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "scenes/scene_builders.h"

namespace gh {

void RegisterScenes(Engine& engine) {
    std::vector<SceneEntry> list;
    list.push_back({"Menu", BuildMenuScene});
    for (int i = 1; i <= 12; ++i)
        list.push_back({"Level" + std::to_string(i), CareerLevelBuilder(i)});
    list.push_back({"GameOver", BuildGameOverScene});
    list.push_back({"OpenWorld", BuildOpenWorldScene});
    engine.setBuildList(std::move(list));
    for (auto& extra : ExtraScenes()) engine.addExtraScene(extra);
}

}  // namespace gh
