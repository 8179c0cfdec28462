#pragma once
#include "scenes/open_world/hud_build.h"
#include "scenes/open_world/trucks_build.h"

namespace gh {
class Scene;
}  // namespace gh

namespace gh::ow {

struct WorldModel;

/// The way to every goal and the money feedback, over the built HUD and activities: the
/// goal tracker, the compass, the minimap, the pause panel's map, the money pop-ups and
/// the gold counter's look. Finds the activity points by their names.
void BuildWayfinding(Scene& scene, const HudRefs& hud, const WorldModel& world,
                     const TruckSet& trucks);

}  // namespace gh::ow
