#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "game/object_refs.h"
#include "game/openworld/truck_presence.h"
#include "game/reference_check.h"

namespace gh {

/// The construction drop-off: the truck entering it delivers one load of material and
/// raises cargoArived, on which the open-world controller advances the building stage.
/// It pays nothing itself; the stage advance pays the bonus.
class MissionBoxConstructionEnd final : public Component, public ReferenceChecked {
public:
    static constexpr float kHideDelay = 1.0f;

    /// A construction delivery arrived and the stage advance has not run yet.
    static bool cargoArived;

    ObjectRef missionBoxEnd;
    ObjectRef QuickDeliveryQuestionBoxes;
    TruckObjects missionArrows;   ///< missionArrow, missionArrowCar2 .. 14
    TruckObjects downtownArrows;  ///< downtownArrow, downtownArrowCar2 .. 14
    ObjectRef warehouseMissionBox;
    ObjectRef constructionMissionBox;
    ObjectRef sunetCash;
    ObjectRef constructionCompletePanel;
    ObjectRef constructionCamera;
    AudioClipPtr missionCompletedSound;
    /// The audio source on this object, looked up at start.
    Ref<AudioSource> audioSource;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { presence_.Exit(other); }
    void OnDisable() override { presence_.Clear(); }
    void ListOperations(OperationList& ops) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "MissionBoxConstructionEnd"; }

    /// Hides the drop-off; scheduled by name one second after each delivery.
    void HideBox();

private:
    TruckPresence presence_;
};

}  // namespace gh
