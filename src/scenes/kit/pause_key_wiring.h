#pragma once

namespace gh {

class Component;
class GameObject;
class Scene;

/// Escape, the pad's Start and a phone's back button open and close `pauseMenu` through the
/// scene controller's "TogglePauseMenu", as its pause and resume buttons do.
void AddPauseKey(Scene& scene, Component& controller, GameObject& pauseMenu);

}  // namespace gh
