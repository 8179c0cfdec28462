#pragma once
#include <vector>

#include "engine/core/scene_manager.h"

namespace gh {

class Scene;

// One builder a scene; each lives in its own file beside this one. A scene not built yet
// has an empty builder, which --check-scenes reports.
extern const SceneBuilder BuildMenuScene;
extern const SceneBuilder BuildGameOverScene;
extern const SceneBuilder BuildOpenWorldScene;
/// The builder of career level `number` (1..12).
SceneBuilder CareerLevelBuilder(int number);
/// Scenes outside the build list (test track, sandbox).
std::vector<SceneEntry> ExtraScenes();

}  // namespace gh
