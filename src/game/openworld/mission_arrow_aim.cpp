/*
 * Refreshes the tracker on every update and hands its waypoint to both sets of arrows, with a
 * drop-off as the fallback for the mission arrows.
 */
#include "game/openworld/mission_arrow_aim.h"

#include "engine/core/game_object.h"
#include "game/openworld/goal_tracker.h"
#include "game/vehicle/ambient_directional_arrow.h"

namespace gh {

void MissionArrowAim::Update() {
    GameObject* construction = constructionDropOff.get();
    GameObject* dropOff =
        construction && construction->activeInHierarchy() ? construction : cargoDropOff.get();
    GoalTracker* t = tracker.get();
    if (t) t->Refresh();  // the truck has moved since the tracker's own update
    GameObject* way = t ? t->waypoint() : nullptr;
    for (auto& a : arrows)
        if (DirectionalArrow* arrow = a.get()) arrow->target = way ? way : dropOff;
    // The downtown arrows have no fallback: without a waypoint they keep the target they had.
    if (way)
        for (auto& a : downTownArrows)
            if (DirectionalArrow* arrow = a.get()) arrow->target = way;
}

}  // namespace gh
