#pragma once
#include "engine/core/scene_manager.h"

namespace gh::ow {

/// Builds the open world into `scene`, reporting the share built (0..1). Safe on a loading
/// thread: it only creates objects, components and meshes (nothing touches the GPU).
void BuildOpenWorld(Scene& scene, const ProgressFn& progress);

}  // namespace gh::ow
