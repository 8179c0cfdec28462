#pragma once
#include <functional>
#include <glm/glm.hpp>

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
/// Whether the ground at a world point gives off dust under a wheel: the dirt and gravel
/// roads and the gravel yards, not the grass, the town's streets or the site's plots.
/// Keeps a small map of its own, so it outlives `world`.
std::function<bool(const glm::vec3&)> DustyGround(const WorldModel& world);

}  // namespace gh::ow
