#pragma once
#include <array>

namespace gh {

class GameObject;
class LevelRoute;
class Scene;
struct DriveHud;

/// Trucks 1 to 11 waiting at a level's start, one slot each: the truck, the crates of its
/// load on its deck, and its three cameras. Only slot 1 is active, as the scene has it; the
/// level controller activates the flagged one. Lost crates sound through `impactSound`.
std::array<GameObject*, 11> BuildLevelTrucks(Scene& scene, const LevelRoute& route,
                                             const DriveHud& hud, GameObject& impactSound);

}  // namespace gh
