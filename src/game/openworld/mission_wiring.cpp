/*
 * Adds the mission components to objects that the scene already has and fills their references
 * from the truck, place and panel links. The cargo and construction jobs follow one pattern: a
 * pick-up component on one box, a delivery component and a sound source on the other, and guide
 * references built by one shared helper. The two delivery components, the arrows and the
 * open-world controller meet through the same objects, above all the construction drop-off, which
 * the controller later moves. The boxes and arrows that components are added to must be set before
 * these functions run, since they are dereferenced directly.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "game/openworld/activity_wiring.h"
#include "game/openworld/building_complete.h"
#include "game/openworld/directional_arrow_quick_delivery.h"
#include "game/openworld/mission_arrow_aim.h"
#include "game/openworld/mission_box.h"
#include "game/openworld/mission_box_construction.h"
#include "game/openworld/mission_box_construction_end.h"
#include "game/openworld/mission_box_end.h"
#include "game/openworld/open_world_manager.h"
#include "game/vehicle/ambient_directional_arrow.h"

namespace gh {

namespace {
// The drop-off's own source: its mission plays the delivered sound through it.
void AddDropOffSound(GameObject& dropOff) {
    // Keeps the source silent until the delivery component plays through it. It must be on the
    // object by the time that component looks it up at start.
    dropOff.AddComponent<AudioSource>().playOnAwake = false;
}
// What both pick-ups show and hide once the truck takes a load bound for `dropOff`.
PickupGuides GuidesTo(ObjectRef dropOff, const TruckLinks& trucks, const ActivityPoints& points) {
    // Only the drop-off differs between the two pick-ups. Both pick-up boxes go into the guides,
    // so either pick-up can reach the other's box as well as its own.
    PickupGuides guides;
    guides.missionBoxEnd = dropOff;
    guides.missionArrows = trucks.missionArrows;
    guides.downTownArrows = trucks.downTownArrows;
    guides.quickDeliveryArrowTrucks = trucks.quickArrows;
    guides.warehouseMissionBox = points.warehouse;
    guides.constructionMissionBox = points.brickYard;
    guides.QuickDeliveryQuestionBoxes = points.questionBox;
    return guides;
}

}  // namespace

// Index n ties everything to one truck: its mission arrow, its downtown arrow and the two matching
// entries in the aim component.
void WireGuideArrows(Scene& scene, GameObject& parent, const TruckLinks& trucks,
                     const ActivityPoints& points) {
    auto& aim = scene.CreateObject("MissionArrowAim", &parent).AddComponent<MissionArrowAim>();
    aim.cargoDropOff = points.cargoDropOff;
    aim.constructionDropOff = points.siteDropOff;
    for (size_t n = 0; n < trucks.trucks.size(); ++n) {
        // The arrow starts out aimed at the cargo drop-off. The aim component holds this same
        // arrow together with both drop-offs.
        auto& mission = trucks.missionArrows[n]->AddComponent<DirectionalArrow>();
        mission.target = points.cargoDropOff;
        aim.arrows[n] = &mission;
        auto& downtown = trucks.downTownArrows[n]->AddComponent<DirectionalArrow>();
        downtown.target = points.downtown;
        aim.downTownArrows[n] = &downtown;
        // Unlike the other two arrows, which have one target, this one gets the whole set of
        // quick-delivery ends.
        trucks.quickArrows[n]->AddComponent<DirectionalArrowQuickDelivery>().targets =
            points.quickEnds;
    }
}

void WireCargo(const TruckLinks& trucks, const ActivityPoints& points,
               const std::array<ObjectRef, 12>& loads, const AudioClipPtr& delivered) {
    // Pick-up and delivery get the same loads in the same order, so one index means the same
    // mission on both sides.
    auto& pickup = points.warehouse->AddComponent<MissionBox>();
    pickup.missionCargos = loads;
    // Assigning through the base reference replaces only the guide fields, so the cargo list set
    // just above stays as it is.
    static_cast<PickupGuides&>(pickup) = GuidesTo(points.cargoDropOff, trucks, points);
    AddDropOffSound(*points.cargoDropOff);
    auto& delivery = points.cargoDropOff->AddComponent<MissionBoxEnd>();
    delivery.missionCargos = loads;
    // The delivery component sits on this very object; the reference lets it move and hide its own
    // drop-off.
    delivery.missionBoxEnd = points.cargoDropOff;
    // Entry 0 is the place taken after mission 1, not the place the drop-off starts from.
    delivery.spawns = points.cargoSpots;
    delivery.missionArrows = trucks.missionArrows;
    delivery.downtownArrows = trucks.downTownArrows;
    delivery.constructionMissionBox = points.brickYard;
    delivery.warehouseMissionBox = points.warehouse;
    delivery.QuickDeliveryQuestionBoxes = points.questionBox;
    delivery.missionCompletedSound = delivered;
}

void WireConstruction(Scene& scene, GameObject& parent, const TruckLinks& trucks,
                      const ActivityPoints& points, const ConstructionLinks& links) {
    GameObject& materialSpawn = scene.CreateObject("ConstructionCargoSpawn", &parent);
    auto& pickup = points.brickYard->AddComponent<MissionBoxConstruction>();
    static_cast<PickupGuides&>(pickup) = GuidesTo(points.siteDropOff, trucks, points);
    pickup.constructionCargo = links.material;
    // Created here under the parent rather than passed in with the links; the pick-up is the only
    // component given it here.
    pickup.constructionCargoSpawn = &materialSpawn;
    AddDropOffSound(*points.siteDropOff);
    auto& delivery = points.siteDropOff->AddComponent<MissionBoxConstructionEnd>();
    // WireController hands this same object to the manager, which moves it from block to block and
    // hides it after the last stage.
    delivery.missionBoxEnd = points.siteDropOff;
    delivery.QuickDeliveryQuestionBoxes = points.questionBox;
    delivery.missionArrows = trucks.missionArrows;
    delivery.downtownArrows = trucks.downTownArrows;
    delivery.warehouseMissionBox = points.warehouse;
    delivery.constructionMissionBox = points.brickYard;
    // The cash sound, panel and camera reach the controller through its own links. If the two sets
    // named different objects, the delivery and the controller would act on different ones.
    delivery.sunetCash = links.cashSound;
    delivery.constructionCompletePanel = links.completePanel;
    delivery.constructionCamera = links.blockCamera;
    delivery.missionCompletedSound = links.delivered;
}

OpenWorldManager& WireController(Scene& scene, const TruckLinks& trucks,
                                 const ActivityPoints& points, const ControllerLinks& links) {
    auto& manager = scene.CreateObject("OpenWorldManager").AddComponent<OpenWorldManager>();
    manager.pauseMenu = links.pauseMenu;
    manager.trucks = trucks.trucks;
    for (int b = 0; b < BuildingStages::kBlocks; ++b) {
        // Both indices count from 0 here, while the manager's own accessors count from 1:
        // faza[0][0] is phase 1 of block 1.
        for (int p = 0; p < BuildingStages::kPhases; ++p) manager.faza[b][p] = links.phases[b][p];
        manager.blocGata[b] = links.finished[b];
        manager.cranes[b] = links.cranes[b];
        // Block 1 has no entry because the drop-off already stands there when the scene starts.
        // Block 2 (b = 1) goes to index 0 and block 9 (b = 8) to index 7.
        if (b > 0) manager.spawnBlocNeterminat[b - 1] = links.dropOffPlaces[b - 1];
    }
    manager.missionBoxEnd = points.siteDropOff;
    manager.constructionCompletePanel = links.completePanel;
    manager.FirstConstructionCompletePanel = links.firstCompletePanel;
    manager.LastConstructionCompletePanel = links.lastCompletePanel;
    manager.constructionCamera = links.blockCamera;
    manager.sunetCash = links.cashSound;
    manager.music = links.music;
    manager.musicButton = links.musicButton;
    manager.noMusicButton = links.noMusicButton;
    manager.leftRightButtons = links.leftRightButtons;
    manager.volanButton = links.wheelButton;
    return manager;
}

BuildingComplete& WireBlockPanelCloser(Scene& scene, GameObject* completePanel,
                                       GameObject* blockCamera) {
    // Not on the panel: its start step hides the camera, and a panel that starts hidden would
    // run it when the first block is finished, cutting the view short.
    auto& closer = scene.CreateObject("BuildingComplete").AddComponent<BuildingComplete>();
    // Pass the panel and camera that WireController gets, as those are the ones turned on when a
    // block is finished.
    closer.constructionCompletePanel = completePanel;
    closer.constructionCamera = blockCamera;
    return closer;
}

}  // namespace gh
