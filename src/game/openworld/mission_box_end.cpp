#include "game/openworld/mission_box_end.h"

#include "engine/physics/collider.h"
#include "game/openworld/money_feed.h"
#include "game/openworld/save_access.h"
#include "game/openworld/scoring_system.h"
#include "game/openworld/total_score_open_world.h"
#include "game/process_state.h"
#include "game/state/save_state.h"
#include "game/state/wrapping_sum.h"

namespace gh {

std::array<bool, MissionBoxEnd::kMissions> MissionBoxEnd::missionComplete{};
bool MissionBoxEnd::cargoArived = false;

void MissionBoxEnd::ClearMissionProgress() {
    missionComplete.fill(false);
    cargoArived = false;
}

namespace {
const bool registered = RegisterStaticReset(&MissionBoxEnd::ClearMissionProgress);
}  // namespace

// The flags are cleared at scene start by the pick-up, not here: this start step runs at
// the drop-off's first activation, which can come after a delivery in the same frame.
void MissionBoxEnd::Start() {
    audioSource = gameObject().GetComponent<AudioSource>();
}

void MissionBoxEnd::OnTriggerEnter(Collider& other) {
    if (!presence_.Enter(other)) return;  // once per truck, however many colliders
    TotalScoreOpenWorld::totalScoreOpenWorld =
        WrapAdd(TotalScoreOpenWorld::totalScoreOpenWorld, kReward);
    MoneyFeed::Post(kReward, "Delivery");
    SaveRecord();
    if (AudioSource* s = audioSource.get()) s->PlayOneShot(missionCompletedSound, 0.8f);
    Invoke("HideBox", kHideDelay);
    // The cargo value is not paid out: lost items were charged as they fell.
    ScoringSystem::levelScore = 0;
    cargoArived = true;
    SetAllActive(missionArrows, false);
    SetAllActive(downtownArrows, true);
    SetActive(QuickDeliveryQuestionBoxes, true);
    if (SaveState::buildProgress <= 35) SetActive(constructionMissionBox, true);
    SetActive(warehouseMissionBox, true);
    for (int k = 0; k < kMissions; ++k) {
        if (missionComplete[k]) continue;
        missionComplete[k] = true;
        // Its items still on the truck are children of the cargo object and go with it.
        if (GameObject* cargo = missionCargos[k].get()) cargo->Destroy();
        break;
    }
}

void MissionBoxEnd::Update() {
    if (!cargoArived) return;
    ScoringSystem::levelScore = 0;
    for (int k = 0; k < kMissions; ++k)
        if (missionComplete[k]) MoveTo(missionBoxEnd, spawns[k]);
    SaveRecord();
    cargoArived = false;
}

void MissionBoxEnd::HideBox() {
    SetActive(missionBoxEnd, false);
}

void MissionBoxEnd::ListOperations(OperationList& ops) {
    ops.add("HideBox", &MissionBoxEnd::HideBox);
}

void MissionBoxEnd::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireNumbered(missing, missionCargos, "missionCargo", "mission", "Cargo");
    RequireRef(missing, "missionBoxEnd", missionBoxEnd);
    RequireNumbered(missing, spawns, "spawn1", "spawn");
    RequireNumbered(missing, missionArrows, "missionArrow", "missionArrowCar");
    RequireNumbered(missing, downtownArrows, "downtownArrow", "downtownArrowCar");
    RequireRef(missing, "constructionMissionBox", constructionMissionBox);
    RequireRef(missing, "warehouseMissionBox", warehouseMissionBox);
    RequireRef(missing, "QuickDeliveryQuestionBoxes", QuickDeliveryQuestionBoxes);
    RequireRef(missing, "missionCompletedSound", missionCompletedSound);
    if (!gameObject().GetComponent<AudioSource>())
        missing.emplace_back("audioSource (AudioSource on this object)");
}

}  // namespace gh
