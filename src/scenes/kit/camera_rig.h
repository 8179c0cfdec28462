#pragma once
#include <array>

namespace gh {

class ChangeCameras;
class GameObject;
class Scene;
struct DriveHud;
struct TruckSpec;
struct TruckVisual;

/// The three truck cameras of a driving scene and their switch.
struct CameraRig {
    /// "FarCamera", "NearCamera" and "CabCamera", in ChangeCameras' order.
    std::array<GameObject*, 3> cameras{};
    ChangeCameras* switcher = nullptr;
};

/// Far chase, near chase and cab cameras on `truck`, framed for its size, kept above the
/// scene's ground by a ray cast down; a ChangeCameras switches them. With a HUD, its camera
/// buttons become the switch's companions and each one's click goes to the next view.
CameraRig BuildCameraRig(Scene& scene, GameObject& truck, const TruckSpec& truckSpec,
                         const TruckVisual& visual, const DriveHud* hud, float farClip = 900.0f);

}  // namespace gh
