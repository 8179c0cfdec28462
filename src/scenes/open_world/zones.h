#pragma once
#include "game/openworld/activity_wiring.h"
#include "game/openworld/prefab.h"
#include "scenes/open_world/world_model.h"

namespace gh {
class GameObject;
class RateGameOpenWorld;
class Scene;
}  // namespace gh

namespace gh::ow {

/// The downtown zone round the square ("DownTown"), which switches the downtown arrows off.
GameObject& BuildDowntownZone(Scene& scene, GameObject& parent, const WorldModel& world,
                              const TruckLinks& trucks);
/// A fuelling volume under each station's canopy.
void BuildGasStations(Scene& scene, GameObject& parent, const WorldModel& world);
/// The log-hazard zones: entering one drops logs across the road ahead and flashes a
/// warning sign.
void BuildLogHazards(Scene& scene, GameObject& parent, const WorldModel& world);
/// The rating-prompt zone across a road out of town, with its billboard; returns the
/// panel's button component.
RateGameOpenWorld& BuildRateZone(Scene& scene, GameObject& parent, const WorldModel& world,
                                 GameObject* ratePanel);
/// The building material a construction pick-up loads: a pallet of bricks.
Prefab ConstructionMaterial();

}  // namespace gh::ow
