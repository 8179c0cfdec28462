#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/openworld/building_stages.h"
#include "game/object_refs.h"
#include "game/reference_check.h"

namespace gh {

/// The open-world scene controller. At scene start it applies the graphics setting and the
/// controller type, raises the building site to the stored stage and activates the chosen
/// truck; every frame with a construction delivery pending it advances the stage. It also
/// carries the scene-wide buttons (pause, leave, restart, music, construction panels).
class OpenWorldManager final : public Component, public ReferenceChecked {
public:
    static constexpr float kFarClipLow = 140.0f;
    static constexpr float kFarClipHigh = 440.0f;

    /// The running controller, set at scene start.
    static Ref<OpenWorldManager> instance;

    ObjectRef pauseMenu;
    TruckObjects trucks;  ///< truck1 .. truck14
    /// faza[b - 1][p - 1]: phase p of block b (faza1, faza2, faza3, faza1Bloc2 .. faza3Bloc9).
    std::array<std::array<ObjectRef, BuildingStages::kPhases>, BuildingStages::kBlocks> faza;
    /// blocGata, bloc2Gata .. bloc9Gata.
    std::array<ObjectRef, BuildingStages::kBlocks> blocGata;
    /// crane, crane2 .. crane9.
    std::array<ObjectRef, BuildingStages::kBlocks> cranes;
    /// The construction drop-off, moved from block to block.
    ObjectRef missionBoxEnd;
    /// Where the drop-off stands while block b (2..9) is built, at b - 2:
    /// spawnBloc2Neterminat .. spawnBloc5Neterminat, spwanBloc6Neterminat, spawnBloc7.. 9.
    std::array<ObjectRef, BuildingStages::kBlocks - 1> spawnBlocNeterminat;
    ObjectRef constructionCompletePanel;
    ObjectRef FirstConstructionCompletePanel;
    ObjectRef LastConstructionCompletePanel;
    ObjectRef constructionCamera;
    ObjectRef sunetCash;
    ObjectRef music;
    ObjectRef musicButton;
    ObjectRef noMusicButton;
    /// The preference "Controller" as read at scene start: 0 buttons, 1 steering wheel.
    int32_t controllerType = 0;
    ObjectRef leftRightButtons;
    ObjectRef volanButton;

    void Start() override;
    void Update() override;
    void ListOperations(OperationList& ops) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "OpenWorldManager"; }

    void TogglePauseMenu();
    void ToMenuAndSave();
    void RestartLevelAndSave();
    void StopMusic();
    void StartMusic();
    void CloseFirstConstructionCompletePanel();
    void CloseLastConstructionCompletePanel();
    /// Writes the construction stage to the preference "BuildingProgress".
    void SaveBuildingProgress();

    /// Shows the site as it stands at `stage` and places the drop-off (scene start).
    void ShowBuildingStage(int stage);
    /// One construction delivery: raises the stage, pays its bonus, saves, writes
    /// "BuildingProgress" and lowers the delivery flag.
    void AdvanceBuildingStage();

private:
    const ObjectRef& Phase(int block, int phase) const { return faza[block - 1][phase - 1]; }
    const ObjectRef& Finished(int block) const { return blocGata[block - 1]; }
    const ObjectRef& Crane(int block) const { return cranes[block - 1]; }
    /// The drop-off place of block 2..9.
    const ObjectRef& DropOffPlace(int block) const { return spawnBlocNeterminat[block - 2]; }
    void ApplyGraphicsSetting();
    void ApplyControllerType();
    void ActivateSelectedTruck();
};

}  // namespace gh
