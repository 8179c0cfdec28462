/*
 * Builds the open world's activities in two stages: first the volumes and spots on the map, then
 * the components that use them. BuildPoints places everything by named road node or site position,
 * and BuildActivities hands the resulting ActivityPoints and one shared TruckLinks to the guide
 * arrow, cargo, construction, controller and quick-delivery wiring, so they all refer to the same
 * objects. Smaller helpers repack Parts into the link structs those calls take. HUD buttons are
 * bound last, from a table that pairs a button with a component and an operation name, because
 * every target component must exist by then.
 */
#include "scenes/open_world/activities.h"

#include <string>
#include <variant>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/content/clip_library.h"
#include "game/openworld/activity_wiring.h"
#include "game/openworld/building_complete.h"
#include "game/openworld/fuel_timer.h"
#include "game/openworld/open_world_manager.h"
#include "game/openworld/privacy_policy.h"
#include "game/openworld/quick_delivery_buttons.h"
#include "game/openworld/rate_game_open_world.h"
#include "game/vehicle/boost.h"
#include "scenes/kit/pause_key_wiring.h"
#include "scenes/open_world/markers.h"
#include "scenes/open_world/zones.h"

namespace gh::ow {

namespace {

const glm::vec3 kPoint{10.0f, 4.0f, 10.0f};  // pick-up and drop-off volumes

// Converts slot by slot and keeps the order, so index i stands for the same truck in every list
// that Links builds.
TruckObjects Refs(const TruckArray& a) {
    TruckObjects out;
    for (size_t i = 0; i < a.size(); ++i) out[i] = a[i];
    return out;
}

// The same conversion for an array of any length; BuildActivities uses it for the cargo loads,
// whose index is the mission's place in the load table.
template <size_t N>
std::array<ObjectRef, N> Refs(const std::array<GameObject*, N>& a) {
    std::array<ObjectRef, N> out;
    for (size_t i = 0; i < N; ++i) out[i] = a[i];
    return out;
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

// The six lists fill TruckLinks by position, not by name. Their order here has to follow the order
// of its fields, since swapping two lists of the same type would still compile and give one arrow
// set the other's objects.
TruckLinks Links(const TruckSet& t) {
    return {Refs(t.trucks),         Refs(t.chassis),     Refs(t.missionArrows),
            Refs(t.downTownArrows), Refs(t.quickArrows), Refs(t.barrels)};
}

// The pick-up and drop-off volumes, the quick-delivery routes' ends and starts, the cargo
// drop-off's spots and the downtown zone.
ActivityPoints BuildPoints(Scene& scene, GameObject& root, const Parts& p,
                           const TruckLinks& trucks) {
    const WorldModel& world = p.world;
    auto exitHeading = [&](std::string_view node) {
        return WorldModel::HeadingOf(world.roads.ExitDirection(world.roads.nodeIndex(node)));
    };
    ActivityPoints points;
    points.warehouse = &AddActivityVolume(
        scene, &root, "WarehouseMissionBox", world.At(PlaceNames::kWarehouse),
        exitHeading(PlaceNames::kWarehouse), kPoint, "Untagged", MarkerKind::CargoPickUp);
    // The cargo drop-off starts at entry 0 of MissionPlaces; the twelve spots built further down
    // come from the entries after it.
    points.cargoDropOff =
        &AddActivityVolume(scene, &root, "MissionBoxEnd", world.At(MissionPlaces()[0]), 0.0f,
                           kPoint, "Untagged", MarkerKind::CargoDropOff);
    points.brickYard = &AddActivityVolume(
        scene, &root, "ConstructionMissionBox", world.At(PlaceNames::kBrickYard),
        exitHeading(PlaceNames::kBrickYard), kPoint, "Untagged", MarkerKind::ConstructionPickUp);
    points.siteDropOff =
        &AddActivityVolume(scene, &root, "ConstructionMissionBoxEnd", p.site.firstDropOff, 0.0f,
                           kPoint, "Untagged", MarkerKind::ConstructionDropOff);
    points.questionBox = &AddActivityVolume(
        scene, &root, "QuickDeliveryQuestionBoxes", world.At(PlaceNames::kQuickStart), 0.0f,
        {8.0f, 4.0f, 8.0f}, "QuickDeliveryBox", MarkerKind::QuickStart);
    // Index r ties a route together: quickEnds[r] is where it ends and spawnBoxes[r] where it
    // starts, so the two place lists must stay in the same order. The first object of each kind
    // has no number in its name and the rest count from 2, so r = 4 gives
    // "quickDeliveryEndObject5" and "spawnBox5".
    for (int r = 0; r < 5; ++r) {
        GameObject& end = AddActivityVolume(
            scene, &root,
            r == 0 ? "quickDeliveryEndObject" : "quickDeliveryEndObject" + std::to_string(r + 1),
            world.At(QuickEndPlaces()[r]), 0.0f, kPoint, "QuickDeliveryBoxEnd",
            MarkerKind::QuickDropOff);
        end.SetActive(false);  // only the current route's drop-off shows
        points.quickEnds[r] = &end;
        points.spawnBoxes[r] =
            &Place(scene, root, world, r == 0 ? "spawnBox" : "spawnBox" + std::to_string(r + 1),
                   QuickStartPlaces()[r]);
    }
    // Entry 0 of MissionPlaces is already taken by the drop-off volume, hence k + 1: cargoSpots[0]
    // is "spawn1" at entry 1 and cargoSpots[11] is "spawn12" at entry 12. The list therefore needs
    // at least thirteen entries.
    for (int k = 0; k < 12; ++k)
        points.cargoSpots[k] =
            &Place(scene, root, world, "spawn" + std::to_string(k + 1), MissionPlaces()[k + 1]);
    points.downtown = &BuildDowntownZone(scene, root, world, trucks);
    return points;
}

// Only gathers links to objects that already exist. The block panel and the construction camera
// are the same ones BuildActivities gives to the construction wiring and to the panel closer, so a
// replacement has to reach all three.
ControllerLinks ControllerParts(const Parts& p) {
    const HudRefs& hud = p.hud;
    ControllerLinks c;
    c.phases = p.site.phases;
    c.finished = p.site.finished;
    c.cranes = p.site.cranes;
    c.dropOffPlaces = p.site.dropOffPlaces;
    c.pauseMenu = hud.pauseMenu;
    c.completePanel = hud.constructionPanel;
    c.firstCompletePanel = hud.firstConstructionPanel;
    c.lastCompletePanel = hud.lastConstructionPanel;
    c.blockCamera = p.cameras.construction;
    c.cashSound = p.sounds.cash;
    c.music = p.sounds.music;
    c.musicButton = hud.musicButton;
    c.noMusicButton = hud.noMusicButton;
    c.leftRightButtons = hud.leftRightButtons;
    c.wheelButton = hud.volanButton;
    return c;
}

// The low-fuel sound and the pump bell are passed as objects, not audio sources, because they
// sound for as long as they are active.
FuelLinks FuelParts(const Parts& p) {
    const HudRefs& hud = p.hud;
    FuelLinks f;
    f.gauge = hud.fuelGauge;
    f.tankSeconds = kTankSeconds;
    f.fuelSign = hud.fuelSign;
    f.lowFuelSign = hud.lowFuelSign;
    f.lowFuelSound = p.sounds.lowFuel;
    f.tankFullSign = hud.tankFullSign;
    f.pumpBell = p.sounds.pumpBell;
    f.forward = hud.forward;
    f.backward = hud.backward;
    f.forwardFake = hud.forwardFake;
    f.backwardFake = hud.backwardFake;
    f.refillPanel = hud.refill;
    f.refillConfirmedPanel = hud.refillConfirmed;
    return f;
}

// What the HUD's buttons run, by the component that runs it.
enum class Target { Controller, BlockPanel, QuickDelivery, Fuel, Rating, Boost, Privacy, Count };
// One row of the button table. The button is a pointer to a HudRefs member, so the table can be
// constant and gets its actual HUD only in BindButtons. The variant is needed because HudRefs
// keeps some buttons as GameObject* and others as Button*.
struct Binding {
    std::variant<GameObject* HudRefs::*, Button* HudRefs::*> button;
    Target target;
    // Passed on as text, so the compiler does not check it: renaming an operation on its component
    // means changing it here too.
    const char* operation;
};
// Several buttons may share an operation, as pause and resume do with TogglePauseMenu. A row for a
// new component also needs a Target entry before Count and a matching slot in the list that
// BuildActivities passes to BindButtons.
const Binding kBindings[] = {
    {&HudRefs::pauseButton, Target::Controller, "TogglePauseMenu"},
    {&HudRefs::resumeButton, Target::Controller, "TogglePauseMenu"},
    {&HudRefs::restartButton, Target::Controller, "RestartLevelAndSave"},
    {&HudRefs::menuButton, Target::Controller, "ToMenuAndSave"},
    {&HudRefs::privacyButton, Target::Privacy, "PrivacyPolicyButton"},
    {&HudRefs::musicButton, Target::Controller, "StartMusic"},
    {&HudRefs::noMusicButton, Target::Controller, "StopMusic"},
    {&HudRefs::constructionClose, Target::BlockPanel, "CloseBuildingCompletePanel"},
    {&HudRefs::firstConstructionClose, Target::Controller, "CloseFirstConstructionCompletePanel"},
    {&HudRefs::lastConstructionClose, Target::Controller, "CloseLastConstructionCompletePanel"},
    {&HudRefs::quickAccept, Target::QuickDelivery, "LoadQuickCargo"},
    {&HudRefs::quickDecline, Target::QuickDelivery, "CloseQuickDeliveryPanel"},
    {&HudRefs::quickDoneClose, Target::QuickDelivery, "CloseQuickDeliveryDonePanel"},
    {&HudRefs::timeUpClose, Target::QuickDelivery, "CloseTimeIsUpPanel"},
    {&HudRefs::refillPay, Target::Fuel, "RefillGas"},
    {&HudRefs::refillMenu, Target::Controller, "ToMenuAndSave"},
    {&HudRefs::refillConfirmedClose, Target::Fuel, "CloseRefilPannelConfirmed"},
    {&HudRefs::rateButton, Target::Rating, "RateGameOpenW"},
    {&HudRefs::rateClose, Target::Rating, "CloseRatePannelOpenW"},
    {&HudRefs::boostButton, Target::Boost, "StartBoost"},
};

using Targets = std::array<Component*, static_cast<size_t>(Target::Count)>;

Button* ButtonOf(GameObject* object) {
    return object ? object->GetComponent<Button>() : nullptr;
}
// Does nothing but return its argument, so the one generic lambda in BindButtons compiles for both
// kinds of HudRefs member.
Button* ButtonOf(Button* button) {
    return button;
}

void BindButtons(const HudRefs& hud, const Targets& targets) {
    for (const Binding& b : kBindings) {
        Button* button = std::visit([&](auto member) { return ButtonOf(hud.*member); }, b.button);
        // A HUD member that is null, or an object without a Button, is passed over without an
        // error, so a HUD may leave out some of the listed buttons.
        if (button) button->onClick.AddListener(targets[static_cast<size_t>(b.target)], b.operation);
    }
}

}  // namespace

void BuildActivities(Scene& scene, const Parts& p) {
    HudRefs& hud = p.hud;
    GameObject& root = scene.CreateObject("Activities");
    const TruckLinks trucks = Links(p.trucks);
    const ActivityPoints points = BuildPoints(scene, root, p, trucks);
    // One clip, shared by the cargo and the construction deliveries.
    const AudioClipPtr delivered = ClipLibrary::Get(scene.engine(), ClipLibrary::kMissionComplete);

    WireGuideArrows(scene, root, trucks, points);
    WireCargo(trucks, points, Refs(p.loads), delivered);
    WireConstruction(scene, root, trucks, points,
                     {ConstructionMaterial(), p.sounds.cash, hud.constructionPanel,
                      p.cameras.construction, delivered});
    OpenWorldManager& controller = WireController(scene, trucks, points, ControllerParts(p));
    // The pause menu is dereferenced here, so the HUD must have built it before this call.
    AddPauseKey(scene, controller, *hud.pauseMenu);
    BuildingComplete& closer =
        WireBlockPanelCloser(scene, hud.constructionPanel, p.cameras.construction);
    QuickDeliveryButtons& quick = WireQuickDelivery(
        trucks, points, {hud.quickOffer, hud.quickDone, hud.timeUp, hud.countdown, hud.clockText});
    FuelTimer& fuel = WireFuel(FuelParts(p));
    BuildGasStations(scene, root, p.world);
    Boost& boost = WireBoost({hud.boostBar, hud.boostFill, hud.boostButton, hud.boostButtonFake});
    BuildLogHazards(scene, root, p.world);
    RateGameOpenWorld& rate = BuildRateZone(scene, root, p.world, hud.ratePanel);
    WireScores(scene.CreateObject("ScoringSystem", &root), hud.cargoText,
               scene.CreateObject("TotalScoreOpenWorld", &root), hud.goldText);
    // The privacy component lives on its own button's object, so unlike the other buttons this one
    // has to exist.
    auto& privacy = hud.privacyButton->gameObject().AddComponent<PrivacyPolicy>();

    // Targets is indexed by the Target enum, so this list must keep the enum's order: &controller
    // is slot 0 for Controller, &fuel slot 3 for Fuel, &privacy slot 6 for Privacy. A component in
    // the wrong slot would still compile, as they all convert to Component*, and a slot left off
    // the end would be null.
    BindButtons(hud, {&controller, &closer, &quick, &fuel, &rate, &boost, &privacy});
}

}  // namespace gh::ow
