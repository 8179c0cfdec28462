/*
 * Creates a PauseKey object in the scene and sends both its pause and its resume event to one
 * toggle on the controller.
 */
#include "scenes/kit/pause_key_wiring.h"

#include "engine/core/scene.h"
#include "engine/input/pause_key.h"

namespace gh {

void AddPauseKey(Scene& scene, Component& controller, GameObject& pauseMenu) {
    auto& key = scene.CreateObject("PauseKey").AddComponent<PauseKey>();
    key.onPause.AddListener(&controller, "TogglePauseMenu");
    key.onResume.AddListener(&controller, "TogglePauseMenu");
    key.pauseMenu = &pauseMenu;
}

}  // namespace gh
