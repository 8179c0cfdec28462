#pragma once

namespace gh {

class GameObject;
class LevelRoute;
class Scene;
struct LandLook;

/// Trees, rocks and log piles along the valley, the start arch with its shed, and the finish
/// arch with its depot. Returns the finish arch (the finish zone goes under it).
GameObject& BuildScenery(Scene& scene, const LevelRoute& route, const LandLook& look);

/// Rows of coins along the road; they all sound through `coinSound`'s source.
void BuildCoins(Scene& scene, const LevelRoute& route, GameObject& coinSound);

}  // namespace gh
