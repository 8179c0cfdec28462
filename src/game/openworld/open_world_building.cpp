// The building-site procedures of OpenWorldManager: the stage display at scene start and the
// stage advance after each construction delivery.
#include "game/openworld/mission_box_construction_end.h"
#include "game/openworld/money_feed.h"
#include "game/openworld/open_world_manager.h"
#include "game/openworld/save_access.h"
#include "game/openworld/scoring_system.h"
#include "game/openworld/total_score_open_world.h"
#include "game/state/save_state.h"
#include "game/state/wrapping_sum.h"

namespace gh {

// Stage 0 and values outside the table match neither branch and leave the site as the scene set
// it.
void OpenWorldManager::ShowBuildingStage(int stage) {
    // Only activations: the scene starts with every phase, finished block and crane off.
    if (stage >= 1 && stage < BuildingStages::kLastStage) {
        int b = BuildingStages::Block(stage);
        int p = BuildingStages::Phase(stage);
        // The blocks before b are finished. Phase 0 means that block b has not been begun, so it
        // shows neither a phase nor a crane.
        for (int done = 1; done < b; ++done) SetActive(Finished(done), true);
        if (p != 0) {
            SetActive(Phase(b, p), true);
            SetActive(Crane(b), true);
        }
        // Block 1 has no entry in the table; asking for its place would index before the start.
        if (b >= 2) MoveTo(missionBoxEnd, DropOffPlace(b));
    } else if (stage == BuildingStages::kLastStage) {
        for (int b = 1; b <= BuildingStages::kBlocks; ++b) SetActive(Finished(b), true);
        SetActive(missionBoxEnd, false);
    }
}

// Update calls this when a construction delivery is pending. The stage is raised first, so
// everything after that describes the new stage, not the one just left.
void OpenWorldManager::AdvanceBuildingStage() {
    ScoringSystem::levelScore = 0;
    // A reference into the saved state, so the increment changes the stored stage itself. It stops
    // at the last stage.
    int32_t& stage = SaveState::buildProgress;
    if (stage < BuildingStages::kLastStage) ++stage;
    SaveRecord();

    int b = BuildingStages::Block(stage);
    int p = BuildingStages::Phase(stage);
    if (stage == 1) {
        SetActive(Phase(1, 1), true);
        SetActive(Crane(1), true);
    } else if (stage > 1 && stage < BuildingStages::kLastStage && p == 1) {
        // Turned off as the next block begins, so that finishing that block switches it from off
        // to on again.
        SetActive(sunetCash, false);
        SetActive(Phase(b, 1), true);
        SetActive(Crane(b), true);
    } else if (stage > 1 && stage < BuildingStages::kLastStage && p >= 2) {
        // Each phase replaces the one before it, so only one phase of a block shows at a time.
        SetActive(Phase(b, p - 1), false);
        SetActive(Phase(b, p), true);
        SetActive(Crane(b), true);
    } else if (stage >= 4 && stage < BuildingStages::kLastStage && p == 0) {
        // Here b is already the next block, so the finished one is b - 1. At stage 4, block 1
        // swaps its third phase for the finished building and the drop-off moves to the place of
        // block 2.
        SetActive(constructionCompletePanel, true);
        if (stage == 4) SetActive(FirstConstructionCompletePanel, true);
        SetActive(constructionCamera, true);
        SetActive(sunetCash, true);
        SetActive(Phase(b - 1, 3), false);
        SetActive(Finished(b - 1), true);
        SetActive(Crane(b - 1), false);
        MoveTo(missionBoxEnd, DropOffPlace(b));
    } else if (stage == BuildingStages::kLastStage) {
        SetActive(LastConstructionCompletePanel, true);
        SetActive(constructionCamera, false);
        SetActive(sunetCash, true);
        // The literals 9 and 3 are the last block and its last phase; they must change along with
        // the block and phase counts.
        SetActive(Phase(9, 3), false);
        SetActive(Finished(9), true);
        SetActive(Crane(9), false);
        SetActive(missionBoxEnd, false);
    }
    // Bonus is 0 for any stage outside the table (a stage stored out of range).
    TotalScoreOpenWorld::totalScoreOpenWorld =
        WrapAdd(TotalScoreOpenWorld::totalScoreOpenWorld, BuildingStages::Bonus(stage));
    // A stage without a bonus posts nothing, so no pop-up appears for it.
    if (const int32_t bonus = BuildingStages::Bonus(stage))
        MoneyFeed::Post(bonus,
                        BuildingStages::Phase(stage) == 0 ? "Block finished" : "Stage bonus");

    // Repeated because the total has changed since the first call.
    SaveRecord();
    SaveBuildingProgress();
    // Update tests this flag every frame; left up, it would raise the stage again on the next one.
    MissionBoxConstructionEnd::cargoArived = false;
}

}  // namespace gh
