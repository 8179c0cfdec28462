#include "game/openworld/mission_arrow_aim.h"

#include "engine/core/game_object.h"
#include "game/vehicle/ambient_directional_arrow.h"

namespace gh {

void MissionArrowAim::Update() {
    GameObject* construction = constructionDropOff.get();
    GameObject* target =
        construction && construction->activeInHierarchy() ? construction : cargoDropOff.get();
    for (auto& a : arrows)
        if (DirectionalArrow* arrow = a.get()) arrow->target = target;
}

}  // namespace gh
