#pragma once
#include "scenes/open_world/world_model.h"

namespace gh {
class GameObject;
class Scene;
}  // namespace gh

namespace gh::ow {

/// The ground: the heightfield collider "Terrain" (tagged "Terrain"), its chunked mesh
/// with the roads painted in, the lake "Water" (tagged "Water") and walls at the rim.
GameObject& BuildGround(Scene& scene, const WorldModel& world);
/// The road surfaces laid over the ground, merged per chunk.
void BuildRoadSurfaces(Scene& scene, const WorldModel& world);

}  // namespace gh::ow
