#pragma once

namespace gh {

class GameObject;
class LevelManager;
class LoadingScreenControl;
class Scene;
class ScoringSystem;
struct DriveHud;

/// The panels a level adds to the driving HUD, all under the HUD's canvas so that a win
/// hides the rest: the cargo value, the pause button, the pause menu and the end menu.
struct LevelPanels {
    GameObject* pauseMenu = nullptr;
    GameObject* endMenu = nullptr;
};

/// Panels for level `number` (1..12); the end menu's "next" loads the next level, or the
/// closing scene after the twelfth.
LevelPanels BuildLevelPanels(Scene& scene, const DriveHud& hud, int number, LevelManager& level,
                             LoadingScreenControl& loader, ScoringSystem& scoring);

}  // namespace gh
