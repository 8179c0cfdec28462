#include "scenes/open_world/activities.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "game/content/clip_library.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/vehicle/boost.h"
#include "game/openworld/building_complete.h"
#include "game/openworld/directional_arrow_quick_delivery.h"
#include "game/openworld/fuel_timer.h"
#include "game/openworld/gas_station_box.h"
#include "game/openworld/mission_box.h"
#include "game/openworld/mission_box_construction.h"
#include "game/openworld/mission_box_construction_end.h"
#include "game/openworld/mission_box_end.h"
#include "game/openworld/open_world_manager.h"
#include "game/openworld/privacy_policy.h"
#include "game/openworld/quick_delivery.h"
#include "game/openworld/quick_delivery_end.h"
#include "game/openworld/rate_game_open_world.h"
#include "game/openworld/scoring_system.h"
#include "game/openworld/total_score_open_world.h"
#include "game/vehicle/ambient_directional_arrow.h"
#include "scenes/kit/pause_key_wiring.h"
#include "scenes/open_world/markers.h"
#include "game/openworld/mission_arrow_aim.h"
#include "game/openworld/quick_delivery_buttons.h"
#include "scenes/open_world/zones.h"

namespace gh::ow {

namespace {

const glm::vec3 kPoint{10.0f, 4.0f, 10.0f};  // pick-up and drop-off volumes

TruckObjects Refs(const TruckArray& a) {
    TruckObjects out;
    for (size_t i = 0; i < a.size(); ++i) out[i] = a[i];
    return out;
}

template <size_t N>
std::array<ObjectRef, N> Refs(const std::array<GameObject*, N>& a) {
    std::array<ObjectRef, N> out;
    for (size_t i = 0; i < N; ++i) out[i] = a[i];
    return out;
}

void Bind(Button* button, Component& target, const char* operation) {
    if (button) button->onClick.AddListener(&target, operation);
}
void Bind(GameObject* object, Component& target, const char* operation) {
    if (object) Bind(object->GetComponent<Button>(), target, operation);
}

AudioSource& DropOffSound(GameObject& o) {
    auto& s = o.AddComponent<AudioSource>();
    s.playOnAwake = false;
    return s;
}

// One spot per node, with the heading of the road the node lies on.
GameObject& Place(Scene& scene, GameObject& parent, const WorldModel& world,
                  const std::string& name, std::string_view node) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.transform().setPosition(world.At(node));
    const int index = world.roads.nodeIndex(node);
    o.transform().setEulerAngles(
        {0.0f, WorldModel::HeadingOf(world.roads.ExitDirection(index)), 0.0f});
    return o;
}

}  // namespace

void BuildActivities(Scene& scene, const Parts& p) {
    const WorldModel& world = p.world;
    HudRefs& hud = p.hud;
    GameObject& root = scene.CreateObject("Activities");
    const TruckObjects missionArrows = Refs(p.trucks.missionArrows);
    const TruckObjects downTownArrows = Refs(p.trucks.downTownArrows);
    const TruckObjects quickArrows = Refs(p.trucks.quickArrows);
    const TruckObjects barrels = Refs(p.trucks.barrels);
    const auto loads = Refs(p.loads);
    const AudioClipPtr delivered = ClipLibrary::Get(scene.engine(), ClipLibrary::kMissionComplete);
    auto exitHeading = [&](std::string_view node) {
        return WorldModel::HeadingOf(world.roads.ExitDirection(world.roads.nodeIndex(node)));
    };

    // The activity points.
    GameObject& warehouse = AddActivityVolume(
        scene, &root, "WarehouseMissionBox", world.At(PlaceNames::kWarehouse),
        exitHeading(PlaceNames::kWarehouse), kPoint, "Untagged", MarkerKind::CargoPickUp);
    GameObject& dropOff =
        AddActivityVolume(scene, &root, "MissionBoxEnd", world.At(MissionPlaces()[0]), 0.0f, kPoint,
                          "Untagged", MarkerKind::CargoDropOff);
    GameObject& brickYard = AddActivityVolume(
        scene, &root, "ConstructionMissionBox", world.At(PlaceNames::kBrickYard),
        exitHeading(PlaceNames::kBrickYard), kPoint, "Untagged", MarkerKind::ConstructionPickUp);
    GameObject& siteDropOff =
        AddActivityVolume(scene, &root, "ConstructionMissionBoxEnd", p.site.firstDropOff, 0.0f,
                          kPoint, "Untagged", MarkerKind::ConstructionDropOff);
    GameObject& questionBox = AddActivityVolume(
        scene, &root, "QuickDeliveryQuestionBoxes", world.At(PlaceNames::kQuickStart), 0.0f,
        {8.0f, 4.0f, 8.0f}, "QuickDeliveryBox", MarkerKind::QuickStart);
    std::array<ObjectRef, 5> quickEnds, spawnBoxes;
    for (int r = 0; r < 5; ++r) {
        GameObject& end = AddActivityVolume(
            scene, &root,
            r == 0 ? "quickDeliveryEndObject" : "quickDeliveryEndObject" + std::to_string(r + 1),
            world.At(QuickEndPlaces()[r]), 0.0f, kPoint, "QuickDeliveryBoxEnd",
            MarkerKind::QuickDropOff);
        end.SetActive(false);  // only the current route's drop-off shows
        quickEnds[r] = &end;
        spawnBoxes[r] =
            &Place(scene, root, world, r == 0 ? "spawnBox" : "spawnBox" + std::to_string(r + 1),
                   QuickStartPlaces()[r]);
    }
    std::array<ObjectRef, 12> spawns;
    for (int k = 0; k < 12; ++k)
        spawns[k] =
            &Place(scene, root, world, "spawn" + std::to_string(k + 1), MissionPlaces()[k + 1]);
    GameObject& downtown = BuildDowntownZone(scene, root, world, downTownArrows);

    // Guide arrows: mission arrows at the drop-off showing, downtown arrows at the square,
    // quick-delivery arrows at the current route's drop-off.
    auto& aim = scene.CreateObject("MissionArrowAim", &root).AddComponent<MissionArrowAim>();
    aim.cargoDropOff = &dropOff;
    aim.constructionDropOff = &siteDropOff;
    for (int n = 0; n < kTrucks; ++n) {
        auto& m = p.trucks.missionArrows[n]->AddComponent<DirectionalArrow>();
        m.target = &dropOff;
        aim.arrows[n] = &m;
        auto& d = p.trucks.downTownArrows[n]->AddComponent<DirectionalArrow>();
        d.target = &downtown;
        aim.downTownArrows[n] = &d;
        p.trucks.quickArrows[n]->AddComponent<DirectionalArrowQuickDelivery>().targets = quickEnds;
    }

    // Cargo missions.
    auto& pickup = warehouse.AddComponent<MissionBox>();
    pickup.missionCargos = loads;
    pickup.missionBoxEnd = &dropOff;
    pickup.missionArrows = missionArrows;
    pickup.downTownArrows = downTownArrows;
    pickup.quickDeliveryArrowTrucks = quickArrows;
    pickup.constructionMissionBox = &brickYard;
    pickup.warehouseMissionBox = &warehouse;
    pickup.QuickDeliveryQuestionBoxes = &questionBox;
    DropOffSound(dropOff);
    auto& delivery = dropOff.AddComponent<MissionBoxEnd>();
    delivery.missionCargos = loads;
    delivery.missionBoxEnd = &dropOff;
    delivery.spawns = spawns;
    delivery.missionArrows = missionArrows;
    delivery.downtownArrows = downTownArrows;
    delivery.constructionMissionBox = &brickYard;
    delivery.warehouseMissionBox = &warehouse;
    delivery.QuickDeliveryQuestionBoxes = &questionBox;
    delivery.missionCompletedSound = delivered;

    // Construction missions and the building site.
    GameObject& materialSpawn = scene.CreateObject("ConstructionCargoSpawn", &root);
    auto& cpickup = brickYard.AddComponent<MissionBoxConstruction>();
    cpickup.missionBoxEnd = &siteDropOff;
    cpickup.missionArrows = missionArrows;
    cpickup.downTownArrows = downTownArrows;
    cpickup.quickDeliveryArrowTrucks = quickArrows;
    cpickup.warehouseMissionBox = &warehouse;
    cpickup.constructionMissionBox = &brickYard;
    cpickup.constructionCargo = ConstructionMaterial();
    cpickup.constructionCargoSpawn = &materialSpawn;
    cpickup.QuickDeliveryQuestionBoxes = &questionBox;
    DropOffSound(siteDropOff);
    auto& cdelivery = siteDropOff.AddComponent<MissionBoxConstructionEnd>();
    cdelivery.missionBoxEnd = &siteDropOff;
    cdelivery.QuickDeliveryQuestionBoxes = &questionBox;
    cdelivery.missionArrows = missionArrows;
    cdelivery.downtownArrows = downTownArrows;
    cdelivery.warehouseMissionBox = &warehouse;
    cdelivery.constructionMissionBox = &brickYard;
    cdelivery.sunetCash = p.sounds.cash;
    cdelivery.constructionCompletePanel = hud.constructionPanel;
    cdelivery.constructionCamera = p.cameras.construction;
    cdelivery.missionCompletedSound = delivered;

    auto& manager = scene.CreateObject("OpenWorldManager").AddComponent<OpenWorldManager>();
    manager.pauseMenu = hud.pauseMenu;
    AddPauseKey(scene, manager, *hud.pauseMenu);
    manager.trucks = Refs(p.trucks.trucks);
    for (int b = 0; b < kBlocks; ++b) {
        for (int ph = 0; ph < kPhases; ++ph) manager.faza[b][ph] = p.site.phases[b][ph];
        manager.blocGata[b] = p.site.finished[b];
        manager.cranes[b] = p.site.cranes[b];
        if (b > 0) manager.spawnBlocNeterminat[b - 1] = p.site.dropOffPlaces[b - 1];
    }
    manager.missionBoxEnd = &siteDropOff;
    manager.constructionCompletePanel = hud.constructionPanel;
    manager.FirstConstructionCompletePanel = hud.firstConstructionPanel;
    manager.LastConstructionCompletePanel = hud.lastConstructionPanel;
    manager.constructionCamera = p.cameras.construction;
    manager.sunetCash = p.sounds.cash;
    manager.music = p.sounds.music;
    manager.musicButton = hud.musicButton;
    manager.noMusicButton = hud.noMusicButton;
    manager.leftRightButtons = hud.leftRightButtons;
    manager.volanButton = hud.volanButton;
    // Not on the panel: its start step hides the camera, and a panel that starts hidden would
    // run it when the first block is finished, cutting the view short.
    auto& closer = scene.CreateObject("BuildingComplete").AddComponent<BuildingComplete>();
    closer.constructionCompletePanel = hud.constructionPanel;
    closer.constructionCamera = p.cameras.construction;

    // Quick delivery: on every truck's chassis, which alone reports the truck to volumes.
    for (int n = 0; n < kTrucks; ++n) {
        auto& q = p.trucks.chassis[n]->AddComponent<QuickDelivery>();
        q.barrelsTrucks = barrels;
        q.quickDeliveryArrowTrucks = quickArrows;
        q.downTownArrowTrucks = downTownArrows;
        q.quickDeliveryQuestionBoxes = &questionBox;
        q.quickDeliveryEndObjects = quickEnds;
        q.spawnBoxes = spawnBoxes;
        q.quickDeliveryPanel = hud.quickOffer;
        q.quickDeliveryDonePanel = hud.quickDone;
        q.TimeIsUpPanel = hud.timeUp;
        q.CountDownQuickDeliveryObj = hud.countdown;
        q.clockText = hud.clockText;
        q.missionBoxConstruction = &brickYard;
        q.missionBoxWareHouse = &warehouse;
    }
    // The long fifth route pays a bonus at its drop-off, on the same completion panel.
    auto& bonus = quickEnds[4]->AddComponent<QuickDeliveryEnd>();
    bonus.quickDeliveryEndPanel = hud.quickDone;
    bonus.quickDeliveryBox = &questionBox;
    bonus.barrelsTrucks = barrels;
    bonus.quickDeliveryArrowTrucks = quickArrows;
    bonus.downTownArrowTrucks = downTownArrows;
    bonus.quickDeliveryEndObjects = quickEnds;
    bonus.quickDeliveryQuestionBoxes = &questionBox;
    bonus.spawnBoxes = spawnBoxes;
    bonus.CountDownQuickDeliveryObj = hud.countdown;
    auto& quickButtons = hud.quickOffer->AddComponent<QuickDeliveryButtons>();

    // Fuel.
    auto& fuel = hud.fuelGauge->AddComponent<FuelTimer>();
    fuel.maxTime = kTankSeconds;
    fuel.fuelText = hud.fuelSign;
    fuel.lowFuelText = hud.lowFuelSign;
    fuel.lowFuelSound = p.sounds.lowFuel;
    fuel.tankFullText = hud.tankFullSign;
    fuel.pumpBellSound = p.sounds.pumpBell;
    fuel.acceleratie = hud.forward;
    fuel.frana = hud.backward;
    fuel.acceleratieFalsa = hud.forwardFake;
    fuel.franaFalsa = hud.backwardFake;
    fuel.refillPannel = hud.refill;
    fuel.refillPannelConfirmed = hud.refillConfirmed;
    BuildGasStations(scene, root, world);

    auto& boost = hud.boostBar->AddComponent<Boost>();
    boost.boostBar = hud.boostFill;
    boost.thunderButton = hud.boostButton;
    boost.thunderButtonFake = hud.boostButtonFake;

    BuildLogHazards(scene, root, world);
    auto& rate = BuildRateZone(scene, root, world, hud.ratePanel);

    auto& cargoValue = scene.CreateObject("ScoringSystem", &root).AddComponent<ScoringSystem>();
    cargoValue.levelScoreText = hud.cargoText;
    auto& total =
        scene.CreateObject("TotalScoreOpenWorld", &root).AddComponent<TotalScoreOpenWorld>();
    total.totalScoreText = hud.goldText;
    auto& privacy = hud.privacyButton->gameObject().AddComponent<PrivacyPolicy>();

    // The buttons.
    Bind(hud.pauseButton, manager, "TogglePauseMenu");
    Bind(hud.resumeButton, manager, "TogglePauseMenu");
    Bind(hud.restartButton, manager, "RestartLevelAndSave");
    Bind(hud.menuButton, manager, "ToMenuAndSave");
    Bind(hud.privacyButton, privacy, "PrivacyPolicyButton");
    Bind(hud.musicButton, manager, "StartMusic");
    Bind(hud.noMusicButton, manager, "StopMusic");
    Bind(hud.constructionClose, closer, "CloseBuildingCompletePanel");
    Bind(hud.firstConstructionClose, manager, "CloseFirstConstructionCompletePanel");
    Bind(hud.lastConstructionClose, manager, "CloseLastConstructionCompletePanel");
    Bind(hud.quickAccept, quickButtons, "LoadQuickCargo");
    Bind(hud.quickDecline, quickButtons, "CloseQuickDeliveryPanel");
    Bind(hud.quickDoneClose, quickButtons, "CloseQuickDeliveryDonePanel");
    Bind(hud.timeUpClose, quickButtons, "CloseTimeIsUpPanel");
    Bind(hud.refillPay, fuel, "RefillGas");
    Bind(hud.refillMenu, manager, "ToMenuAndSave");
    Bind(hud.refillConfirmedClose, fuel, "CloseRefilPannelConfirmed");
    Bind(hud.rateButton, rate, "RateGameOpenW");
    Bind(hud.rateClose, rate, "CloseRatePannelOpenW");
    Bind(hud.boostButton, boost, "StartBoost");
}

}  // namespace gh::ow
