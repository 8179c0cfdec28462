#pragma once
#include <array>

namespace gh {

class Canvas;
class GameObject;
class Scene;
class SpeedReadout;
class Text;

/// Handles to the pieces of a driving HUD, so a scene builder can wire them and add its own
/// panels. Everything lives under `canvas`.
struct DriveHud {
    Canvas* canvas = nullptr;
    GameObject* root = nullptr;  ///< the canvas's object
    /// The pedals, named "Forward" and "Backward", carrying ForwardButton / BackButton.
    GameObject* forward = nullptr;
    GameObject* backward = nullptr;
    /// The steering wheel control and the left/right pair; the scene shows one of them.
    GameObject* volanButton = nullptr;
    GameObject* leftRightButtons = nullptr;
    /// One camera button a view, stacked in the same place: the one of the current view
    /// shows and switches to the next (see WireCameraButtons).
    std::array<GameObject*, 3> cameraButtons{};
    GameObject* speedPanel = nullptr;
    Text* speedText = nullptr;
    SpeedReadout* speedReadout = nullptr;
    /// Empty anchored panels for a scene's own read-outs: top left (money, cargo), top
    /// centre (timers, messages) and a column under the camera button on the right.
    GameObject* topLeft = nullptr;
    GameObject* topCentre = nullptr;
    GameObject* rightColumn = nullptr;
};

/// Steering control by the "Controller" preference: 1 the wheel, 0 the left/right buttons.
void ShowSteeringControl(const DriveHud& hud, int controllerType);

/// Builds the driving HUD under a new canvas. Pedals that the scene already holds as bare
/// root objects named "Forward" / "Backward" (as the test track makes them) are moved under
/// the canvas and dressed, so the scene keeps exactly one of each.
DriveHud BuildDriveHud(Scene& scene);

}  // namespace gh
