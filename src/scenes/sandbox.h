#pragma once
#include <vector>

#include "engine/core/scene_manager.h"
#include "scenes/test_track.h"

namespace gh {

/// The drive scene for trying trucks: the test track drawn, a truck, three cameras and
/// the driving HUD (steering by the "Controller" preference). Truck `truck` (1..14).
SceneBuilder SandboxBuilder(int truck);

/// The test track as a window shows it: the Sandbox's world and HUD with the truck at
/// `spot` (the test drive's own scenes are the bare track, with nothing to draw).
SceneBuilder SeenTestTrackBuilder(int truck, TrackSpot spot);

/// "Sandbox" (the layout's truck) and "Sandbox1".."Sandbox14" (one a truck). None is in
/// the build list.
std::vector<SceneEntry> SandboxScenes();

}  // namespace gh
