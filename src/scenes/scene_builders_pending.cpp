// Builders of the scenes still to come. Each moves to its own file when it is built.
#include "scenes/sandbox.h"
#include "scenes/scene_builders.h"

namespace gh {

const SceneBuilder BuildMenuScene;
const SceneBuilder BuildGameOverScene;
const SceneBuilder BuildOpenWorldScene;

SceneBuilder CareerLevelBuilder(int) {
    return {};
}

std::vector<SceneEntry> ExtraScenes() {
    return SandboxScenes();
}

}  // namespace gh
