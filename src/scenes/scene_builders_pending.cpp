// Builders of the scenes still to come. Each moves to its own file when it is built.
#include "scenes/sandbox.h"
#include "scenes/scene_builders.h"
#include "scenes/test_track.h"

namespace gh {

std::vector<SceneEntry> ExtraScenes() {
    // A window shows the track drawn; the headless test drive registers the bare one.
    std::vector<SceneEntry> scenes = TestTrackScenes(1, SeenTestTrackBuilder);
    for (auto& sandbox : SandboxScenes()) scenes.push_back(std::move(sandbox));
    return scenes;
}

}  // namespace gh
