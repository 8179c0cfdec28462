#pragma once
#include <array>

#include "scenes/open_world/cargo_loads.h"
#include "scenes/open_world/hud_build.h"
#include "scenes/open_world/site_build.h"
#include "scenes/open_world/trucks_build.h"
#include "scenes/open_world/world_model.h"

namespace gh {
class AudioSource;
class GameObject;
class Scene;
}  // namespace gh

namespace gh::ow {

/// The scene's sound objects.
struct Sounds {
    AudioSource* coin = nullptr;    ///< shared by every coin, so a pickup is heard to the end
    AudioSource* impact = nullptr;  ///< shared by every cargo item
    GameObject* music = nullptr;
    GameObject* cash = nullptr;      ///< sounds while active
    GameObject* lowFuel = nullptr;   ///< sounds while active
    GameObject* pumpBell = nullptr;  ///< sounds while active
};

/// The chase views and the finished-block view.
struct Cameras {
    std::array<GameObject*, 3> views{};
    GameObject* construction = nullptr;
};

struct Parts {
    const WorldModel& world;
    const TruckSet& trucks;
    const SiteObjects& site;
    const std::array<GameObject*, kCargoLoads>& loads;
    HudRefs& hud;
    const Sounds& sounds;
    const Cameras& cameras;
};

/// The activity volumes and every component of the open world, wired to the scene's
/// objects: the cargo and construction missions, quick delivery, fuel, coins, boost, zones,
/// scoring and the scene controller.
void BuildActivities(Scene& scene, const Parts& parts);
/// A few hundred coins in trails along the country roads.
void BuildCoins(Scene& scene, const WorldModel& world, AudioSource& sound);

}  // namespace gh::ow
