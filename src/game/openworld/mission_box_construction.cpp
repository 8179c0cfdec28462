/*
 * Start hides the drop-off and the mission arrows; an accepted truck entry shows them, hides the
 * other start points and puts one copy of the material at the spawn point. The record is saved
 * last.
 */
#include "game/openworld/mission_box_construction.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "game/openworld/save_access.h"

namespace gh {

void MissionBoxConstruction::Start() {
    SetActive(missionBoxEnd, false);
    SetAllActive(missionArrows, false);
}

void MissionBoxConstruction::OnTriggerEnter(Collider& other) {
    if (!presence_.Enter(other)) return;  // once per truck, however many colliders
    SetActive(QuickDeliveryQuestionBoxes, false);
    SetActive(missionBoxEnd, true);
    SetAllActive(missionArrows, true);
    SetAllActive(downTownArrows, false);
    SetAllActive(quickDeliveryArrowTrucks, false);
    SetActive(warehouseMissionBox, false);
    SetActive(constructionMissionBox, false);
    if (constructionCargo) {
        GameObject& copy = constructionCargo(scene());
        // Without a spawn point the copy still exists and stays where the template put it.
        if (GameObject* spawn = constructionCargoSpawn.get()) {
            copy.transform().setPosition(spawn->transform().position());
            copy.transform().setRotation(spawn->transform().rotation());
        }
        // The drop-off finds its material by this tag alone, so a copy without it would not be
        // found on delivery. The check only warns; the copy stays in the scene.
        if (copy.tag != kMaterialTag)
            Log::Warn(copy.path() + ": construction material is not tagged ConstructionBoxes");
    }
    SaveRecord();
}

void MissionBoxConstruction::ListUnsetReferences(std::vector<std::string>& missing) const {
    ListUnsetGuides(missing);
    RequireRef(missing, "constructionCargo", constructionCargo);
    RequireRef(missing, "constructionCargoSpawn", constructionCargoSpawn);
}

}  // namespace gh
