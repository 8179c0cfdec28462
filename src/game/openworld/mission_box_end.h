#pragma once
#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "game/object_refs.h"
#include "game/openworld/truck_presence.h"
#include "game/reference_check.h"

namespace gh {

/// The cargo drop-off: the truck entering it delivers the load (1000 to the total), marks
/// the mission complete and removes its cargo; the next frame moves the drop-off to the
/// place after that mission, and it hides two seconds after the delivery.
class MissionBoxEnd final : public Component, public ReferenceChecked {
public:
    static constexpr int kMissions = 12;
    static constexpr int32_t kReward = 1000;
    static constexpr float kHideDelay = 2.0f;

    /// mission1complete .. mission12complete at 0..11; set strictly in order. Not saved.
    static std::array<bool, kMissions> missionComplete;
    /// A delivery happened and the drop-off has not moved to its next place yet.
    static bool cargoArived;
    /// Clears the completion flags and cargoArived (every visit starts at mission 1).
    static void ClearMissionProgress();

    /// missionCargo, mission2Cargo .. mission12Cargo.
    std::array<ObjectRef, kMissions> missionCargos;
    ObjectRef missionBoxEnd;
    /// spawn1 .. spawn12: where the drop-off stands after mission k.
    std::array<ObjectRef, kMissions> spawns;
    TruckObjects missionArrows;   ///< missionArrow, missionArrowCar2 .. 14
    TruckObjects downtownArrows;  ///< downtownArrow, downtownArrowCar2 .. 14
    ObjectRef constructionMissionBox;
    ObjectRef warehouseMissionBox;
    ObjectRef QuickDeliveryQuestionBoxes;
    AudioClipPtr missionCompletedSound;
    /// The audio source on this object, looked up at start.
    Ref<AudioSource> audioSource;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { presence_.Exit(other); }
    void OnDisable() override { presence_.Clear(); }
    void ListOperations(OperationList& ops) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "MissionBoxEnd"; }

    /// Hides the drop-off; scheduled by name two seconds after each delivery.
    void HideBox();

private:
    TruckPresence presence_;
};

}  // namespace gh
