#pragma once
#include <array>

#include "engine/audio/audio_clip.h"
#include "game/openworld/building_stages.h"
#include "game/object_refs.h"
#include "game/openworld/prefab.h"

namespace gh {

class AudioSource;
class Boost;
class BuildingComplete;
class FuelTimer;
class Image;
class OpenWorldManager;
class QuickDeliveryButtons;
class RateGameOpenWorld;
class Scene;
class ScoringSystem;
class Text;
class TotalScoreOpenWorld;

// The open world's activities wired to the objects a scene made for them. The open-world
// scene and the tests' small open world both call these, so a test world is wired exactly as
// the game's. Each function adds and fills the activity's components; the objects (volumes,
// panels, markers) are the caller's. Call them in the order they are declared: components
// start and update in the order they were added.

/// What every truck carries for the activities, one of each a truck.
struct TruckLinks {
    TruckObjects trucks;
    /// The one part of each truck that reports it to volumes: quick delivery rides there, so
    /// a truck of several colliders is counted once.
    TruckObjects chassis;
    TruckObjects missionArrows;
    TruckObjects downTownArrows;
    TruckObjects quickArrows;
    TruckObjects barrels;
};

/// The activity volumes and spots.
struct ActivityPoints {
    ObjectRef warehouse;     ///< cargo pick-up
    ObjectRef cargoDropOff;  ///< where the current cargo goes
    ObjectRef brickYard;     ///< construction pick-up
    ObjectRef siteDropOff;   ///< the building site's drop-off
    ObjectRef questionBox;   ///< where quick delivery is offered
    ObjectRef downtown;      ///< the zone that switches the downtown arrows off
    std::array<ObjectRef, 5> quickEnds;    ///< each route's drop-off; the fifth pays a bonus
    std::array<ObjectRef, 5> spawnBoxes;   ///< where each route starts the truck
    std::array<ObjectRef, 12> cargoSpots;  ///< where the cargo drop-off moves to, in turn
};

/// The guide arrows over every cab: the mission arrows point at the drop-off of the mission
/// on, the downtown arrows at the downtown zone, the quick-delivery arrows at the route's end.
void WireGuideArrows(Scene& scene, GameObject& parent, const TruckLinks& trucks,
                     const ActivityPoints& points);

/// Cargo missions: the warehouse pick-up and the drop-off it moves round the town.
void WireCargo(const TruckLinks& trucks, const ActivityPoints& points,
               const std::array<ObjectRef, 12>& loads, const AudioClipPtr& delivered);

/// Construction missions: the brick-yard pick-up and the building site's drop-off.
struct ConstructionLinks {
    Prefab material;       ///< what a pick-up loads
    GameObject* cashSound = nullptr;
    GameObject* completePanel = nullptr;
    GameObject* blockCamera = nullptr;
    AudioClipPtr delivered;
};
void WireConstruction(Scene& scene, GameObject& parent, const TruckLinks& trucks,
                      const ActivityPoints& points, const ConstructionLinks& links);

/// The scene's controller: pause, music, the steering controls and the building site's
/// stages. The pause key goes on after it.
struct ControllerLinks {
    std::array<std::array<GameObject*, BuildingStages::kPhases>, BuildingStages::kBlocks> phases{};
    std::array<GameObject*, BuildingStages::kBlocks> finished{};
    std::array<GameObject*, BuildingStages::kBlocks> cranes{};
    std::array<GameObject*, BuildingStages::kBlocks - 1> dropOffPlaces{};  ///< blocks 2..9
    GameObject* pauseMenu = nullptr;
    GameObject* completePanel = nullptr;
    GameObject* firstCompletePanel = nullptr;
    GameObject* lastCompletePanel = nullptr;
    GameObject* blockCamera = nullptr;
    GameObject* cashSound = nullptr;
    GameObject* music = nullptr;
    GameObject* musicButton = nullptr;
    GameObject* noMusicButton = nullptr;
    GameObject* leftRightButtons = nullptr;
    GameObject* wheelButton = nullptr;
};
OpenWorldManager& WireController(Scene& scene, const TruckLinks& trucks,
                                 const ActivityPoints& points, const ControllerLinks& links);
/// What closes the finished-block panel and its camera.
BuildingComplete& WireBlockPanelCloser(Scene& scene, GameObject* completePanel,
                                       GameObject* blockCamera);

/// Quick delivery on every truck, the bonus at the fifth route's drop-off and the offer
/// panel's buttons.
struct QuickDeliveryLinks {
    GameObject* offerPanel = nullptr;
    GameObject* donePanel = nullptr;
    GameObject* timeUpPanel = nullptr;
    GameObject* countdown = nullptr;
    Text* clock = nullptr;
};
QuickDeliveryButtons& WireQuickDelivery(const TruckLinks& trucks, const ActivityPoints& points,
                                        const QuickDeliveryLinks& links);

/// The fuel gauge that empties as the truck drives and swaps the pedals for inert ones on
/// an empty tank.
struct FuelLinks {
    GameObject* gauge = nullptr;  ///< carries the gauge's Image
    float tankSeconds = 0.0f;
    GameObject* fuelSign = nullptr;
    GameObject* lowFuelSign = nullptr;
    GameObject* lowFuelSound = nullptr;
    GameObject* tankFullSign = nullptr;
    GameObject* pumpBell = nullptr;
    GameObject* forward = nullptr;
    GameObject* backward = nullptr;
    GameObject* forwardFake = nullptr;
    GameObject* backwardFake = nullptr;
    GameObject* refillPanel = nullptr;
    GameObject* refillConfirmedPanel = nullptr;
};
FuelTimer& WireFuel(const FuelLinks& links);
/// A fuelling volume: the truck refills while in it.
void WireGasStation(GameObject& volume);

/// The boost bar and its button.
struct BoostLinks {
    GameObject* bar = nullptr;  ///< carries the Boost
    Image* fill = nullptr;
    GameObject* button = nullptr;
    GameObject* buttonFake = nullptr;
};
Boost& WireBoost(const BoostLinks& links);
/// A coin to pick up: `volume` is its trigger; `sound` is shared by every coin.
void WireCoin(GameObject& volume, AudioSource& sound);

/// The zones: downtown switches the downtown arrows off; a log hazard drops its logs and
/// shows its warning sign; the rating zone prompts once (its panel's buttons go on an
/// object of their own, made after the zone's billboard).
void WireDowntown(GameObject& zone, const TruckLinks& trucks);
void WireLogHazard(GameObject& zone, GameObject& logs, GameObject& sign);
void WireRateZone(GameObject& zone, GameObject* panel);
RateGameOpenWorld& WireRateButtons(GameObject& holder, GameObject& zone, GameObject* panel);

/// The cargo value and gold readouts.
struct Scores {
    ScoringSystem& cargo;
    TotalScoreOpenWorld& total;
};
Scores WireScores(GameObject& cargoHolder, Text* cargoText, GameObject& totalHolder,
                  Text* goldText);

}  // namespace gh
