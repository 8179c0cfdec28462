#pragma once

namespace gh {

class LevelRoute;
class Scene;
struct LandLook;

/// A level's ground (collider and drawn chunks, tagged "Terrain"), the water of its fords
/// and ravines (tagged "Water"), its sky and its sun.
void BuildLevelLand(Scene& scene, const LevelRoute& route, const LandLook& look);

}  // namespace gh
