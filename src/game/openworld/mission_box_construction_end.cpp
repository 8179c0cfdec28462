/*
 * Ends a construction run. An accepted truck entry plays the sound, schedules the hiding of the
 * drop-off, raises cargoArived, removes one piece of material and switches the guides and pick-ups
 * back to their state between loads. The flag is the only signal of the delivery that this code
 * gives to the stage advance, which happens elsewhere.
 */
#include "game/openworld/mission_box_construction_end.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/openworld/mission_box_construction.h"
#include "game/openworld/scoring_system.h"
#include "game/process_state.h"
#include "game/state/save_state.h"

namespace gh {

bool MissionBoxConstructionEnd::cargoArived = false;

namespace {
// The constant exists for its initialiser, which registers the reset while the program's statics
// are being set up.
const bool registered = RegisterStaticReset([] { MissionBoxConstructionEnd::cargoArived = false; });
}  // namespace

void MissionBoxConstructionEnd::Start() {
    SetActive(constructionCompletePanel, false);
    SetActive(constructionCamera, false);
    SetActive(sunetCash, false);
    cargoArived = false;
    audioSource = gameObject().GetComponent<AudioSource>();
}

void MissionBoxConstructionEnd::OnTriggerEnter(Collider& other) {
    if (!presence_.Enter(other)) return;  // once per truck, however many colliders
    if (AudioSource* s = audioSource.get()) s->PlayOneShot(missionCompletedSound, 0.8f);
    // Only the drop-off waits for the delay; the arrows and pick-ups below change at once.
    Invoke("HideBox", kHideDelay);
    ScoringSystem::levelScore = 0;
    cargoArived = true;
    // Takes a single tagged object, so with several copies loaded the others remain. When none is
    // found the delivery still counts, as the flag is already raised.
    if (GameObject* material = scene().FindWithTag(MissionBoxConstruction::kMaterialTag))
        material->Destroy();
    // Reverses the pick-up's switches: the mission arrows go, and the quick-delivery boxes,
    // downtown arrows and warehouse pick-up return.
    SetActive(QuickDeliveryQuestionBoxes, true);
    SetAllActive(missionArrows, false);
    SetAllActive(downtownArrows, true);
    SetActive(warehouseMissionBox, true);
    // The stage is advanced after this, so the delivery that finishes the site (35 to 36)
    // still shows the construction pick-up again.
    if (SaveState::buildProgress <= 35) SetActive(constructionMissionBox, true);
}

void MissionBoxConstructionEnd::HideBox() {
    SetActive(missionBoxEnd, false);
}

// The name added here must match the string given to Invoke on delivery.
void MissionBoxConstructionEnd::ListOperations(OperationList& ops) {
    ops.add("HideBox", &MissionBoxConstructionEnd::HideBox);
}

void MissionBoxConstructionEnd::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "missionBoxEnd", missionBoxEnd);
    RequireRef(missing, "QuickDeliveryQuestionBoxes", QuickDeliveryQuestionBoxes);
    RequireNumbered(missing, missionArrows, "missionArrow", "missionArrowCar");
    RequireNumbered(missing, downtownArrows, "downtownArrow", "downtownArrowCar");
    RequireRef(missing, "warehouseMissionBox", warehouseMissionBox);
    RequireRef(missing, "constructionMissionBox", constructionMissionBox);
    RequireRef(missing, "sunetCash", sunetCash);
    RequireRef(missing, "constructionCompletePanel", constructionCompletePanel);
    RequireRef(missing, "constructionCamera", constructionCamera);
    RequireRef(missing, "missionCompletedSound", missionCompletedSound);
    // Asks the object itself, because the audioSource field is filled only in Start.
    if (!gameObject().GetComponent<AudioSource>())
        missing.emplace_back("audioSource (AudioSource on this object)");
}

}  // namespace gh
