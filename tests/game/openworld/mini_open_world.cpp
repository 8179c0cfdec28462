/*
 * Builds a small open world for the tests and plays the truck's part in it. BuildMiniOpenWorld
 * creates plain named objects through Builder, collects them in link structs and passes these to
 * the game's Wire functions, which add the behaviour. MiniOpenWorld registers that scene, creates
 * the save store, loads the scene and then finds objects by name. Enter and Exit call the trigger
 * handlers directly and remember the current volume in inside_, while DriveInto moves the truck
 * and lets physics report the contact.
 */
#include "game/openworld/mini_open_world.h"

#include <cassert>
#include <tuple>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/openworld/activity_wiring.h"
#include "game/openworld/mission_box_construction.h"
#include "game/openworld/cargo_item.h"
#include "game/openworld/privacy_policy.h"
#include "game/state/helper.h"
#include "game/state/pref_keys.h"
#include "game/state/save_manager.h"

namespace gh {
namespace {

std::string N(std::string_view stem, int n) {
    return std::string(stem) + std::to_string(n);
}

// A short tank keeps the fuel tests quick (the open world's lasts 260 s).
constexpr float kTankSeconds = 20.0f;

// The clip is made on first use and then shared by every sound source here, also across scenes
// built later in the same process.
AudioClipPtr Blip() {
    static AudioClipPtr clip = AudioClip::FromFloat("blip", 8000, std::vector<float>(800, 0.1f));
    return clip;
}

// Volumes stand well apart along x so that nothing overlaps; the trucks wait at -z.
class Builder {
public:
    explicit Builder(Scene& s) : s_(s) {}

    GameObject& Obj(const std::string& name, bool active = true, glm::vec3 pos = {}) {
        GameObject& o = s_.CreateObject(name);
        o.transform().localPosition = pos;
        o.SetActive(active);
        return o;
    }
    // Volumes take their places in call order, the first at x = 100 and the next at 200. With
    // boxes 8 wide, 92 stay free between neighbours, and the trucks at x = 0 start outside all of
    // them.
    GameObject& Volume(const std::string& name, const std::string& tag = "Untagged") {
        GameObject& o = Obj(name, true, {next_ += 100.0f, 0.0f, 0.0f});
        o.tag = tag;
        auto& box = o.AddComponent<BoxCollider>();
        box.setSize({8.0f, 4.0f, 8.0f});
        box.setTrigger(true);
        return o;
    }
    // Truck n sits in slot n - 1, and the other per-truck lists follow the same rule.
    TruckObjects Trucks(const std::string& stem, bool active = true) {
        TruckObjects out;
        for (int n = 1; n <= 14; ++n) out[n - 1] = &Obj(N(stem, n), active);
        return out;
    }
    // Names count from 1 and slots from 0, so slot 11 of Spawn is Spawn12 at x = 1000 + 110 =
    // 1110. The objects get no collider here; they only mark places.
    template <size_t K>
    std::array<ObjectRef, K> Numbered(const std::string& stem, bool active = true) {
        std::array<ObjectRef, K> out;
        for (size_t i = 0; i < K; ++i)
            out[i] = &Obj(N(stem, static_cast<int>(i + 1)), active, {1000.0f + 10.0f * i, 0, 50});
        return out;
    }
    AudioSource& Sound(GameObject& o) {
        auto& src = o.AddComponent<AudioSource>();
        src.clip = Blip();
        // Without this a source would start sounding as soon as its object becomes active.
        src.playOnAwake = false;
        return src;
    }
    Text& TextOn(const std::string& name, bool active = true) {
        return Obj(name, active).AddComponent<Text>();
    }

private:
    Scene& s_;
    // The x of the last volume placed; it is raised before use, so nothing is put at 0.
    float next_ = 0.0f;
};

}  // namespace

void BuildMiniOpenWorld(Scene& scene) {
    Builder b(scene);
    // 1000 is also what graphics setting 2 gives, so the lower settings have to change the value
    // for a test to see 140 or 440.
    b.Obj("MainCamera", true, {0, 50, -600}).AddComponent<Camera>().farClip = 1000.0f;
    // Tests hand these two objects to a cargo item as the thing it hit. The contact is filled in
    // by hand, so neither needs a collider.
    b.Obj("Terrain").tag = "Terrain";
    b.Obj("Water").tag = "Water";
    AudioSource& sharedSound = b.Sound(b.Obj("SharedSound"));
    // Where the activities put objects of their own (the construction material's spawn).
    GameObject& activities = b.Obj("Activities", true, {0, 2, -500});

    // Trucks 2..14 start inactive, as a scene entered without the garage would have them.
    // Each is built as the truck prefab builds it: a body with two colliders tagged
    // "Player", so every volume hears two pairs from one truck.
    TruckLinks trucks;
    for (int n = 1; n <= 14; ++n) {
        GameObject& truck = b.Obj(N("Truck", n), n == 1, {0, 0, -500});
        truck.tag = "Player";
        // A kinematic body is not moved by gravity or contacts, so a truck stays where the scene
        // or a test puts it.
        truck.AddComponent<RigidBody>().setKinematic(true);
        // The boxes meet without a gap: the chassis reaches from z = -4 to 2 and the cab from 2 to
        // 4.
        for (auto [part, z, length] : {std::tuple{"Chassis", -1.0f, 6.0f}, {"Cab", 3.0f, 2.0f}}) {
            GameObject& box = scene.CreateObject(part, &truck);
            box.tag = "Player";
            box.transform().localPosition = {0, 1.5f, z};
            box.AddComponent<BoxCollider>().setSize({2.5f, 3.0f, length});
            // The view makes this a comparison of text; two plain char pointers would be compared
            // by address. The cab is not kept in the links and is reached as a child of the truck.
            if (std::string_view(part) == "Chassis") trucks.chassis[n - 1] = &box;
        }
        trucks.trucks[n - 1] = &truck;
    }
    trucks.missionArrows = b.Trucks("MissionArrow");
    trucks.downTownArrows = b.Trucks("DownTownArrow");
    trucks.quickArrows = b.Trucks("QuickArrow");
    trucks.barrels = b.Trucks("Barrels");

    std::array<ObjectRef, 12> cargos;
    for (int k = 1; k <= 12; ++k) {
        GameObject& cargo = b.Obj(N("MissionCargo", k));
        for (int i = 1; i <= 2; ++i) {
            // Item1 and Item2 exist once in each load, so a lookup by name cannot tell them apart;
            // tests go through the children of the wanted MissionCargo.
            GameObject& item = scene.CreateObject(N("Item", i), &cargo);
            auto& pc = item.AddComponent<CargoItem>();
            pc.impactSound = &sharedSound;
            pc.valoarePachet = 4;
        }
        cargos[k - 1] = &cargo;
    }

    ActivityPoints points;
    points.cargoSpots = b.Numbered<12>("Spawn");
    // Call order fixes the places: QuestionBox lands at x = 100, ConstructionDropOff at 500 and
    // the quick ends at 600 to 1000. A volume added in between shifts the later ones, so code
    // should ask an object for its position.
    points.questionBox = &b.Volume("QuestionBox", "QuickDeliveryBox");
    points.warehouse = &b.Volume("Warehouse");
    points.brickYard = &b.Volume("ConstructionBox");
    points.cargoDropOff = &b.Volume("DropOff");
    points.siteDropOff = &b.Volume("ConstructionDropOff");
    for (int r = 1; r <= 5; ++r)
        points.quickEnds[r - 1] = &b.Volume(N("QuickEnd", r), "QuickDeliveryBoxEnd");
    points.spawnBoxes = b.Numbered<5>("SpawnBox");
    // The headings run from 30 to 150 degrees, so the five boxes differ from each other and from
    // the default of 0.
    for (size_t i = 0; i < points.spawnBoxes.size(); ++i)
        points.spawnBoxes[i]->transform().localRotation = EulerToQuat({0, 30.0f * (i + 1), 0});
    GameObject& downtown = b.Volume("DownTown");
    points.downtown = &downtown;
    WireDowntown(downtown, trucks);

    // From here on trucks and points are complete. The calls below read them, so a new link has to
    // be filled in above this line.
    WireGuideArrows(scene, activities, trucks, points);
    WireCargo(trucks, points, cargos, Blip());

    // The building site.
    GameObject& completePanel = b.Obj("ConstructionCompletePanel");
    GameObject& constructionCamera = b.Obj("ConstructionCamera");
    GameObject& sunetCash = b.Obj("SunetCash");
    ConstructionLinks construction;
    // Given as a function, so that each call makes a new piece in the scene passed to it. It
    // captures nothing and therefore stays valid after the builder is gone.
    construction.material = [](Scene& s) -> GameObject& {
        GameObject& m = s.CreateObject("ConstructionMaterial");
        m.tag = MissionBoxConstruction::kMaterialTag;
        return m;
    };
    construction.cashSound = &sunetCash;
    construction.completePanel = &completePanel;
    construction.blockCamera = &constructionCamera;
    construction.delivered = Blip();
    WireConstruction(scene, activities, trucks, points, construction);

    ControllerLinks controller;
    // Block 2, phase 1 is Faza1Bloc2 in phases[1][0]. Phases, finished blocks and cranes all start
    // inactive, so one found active was switched on by the game.
    for (int blk = 1; blk <= 9; ++blk) {
        for (int p = 1; p <= 3; ++p)
            controller.phases[blk - 1][p - 1] = &b.Obj(N("Faza", p) + N("Bloc", blk), false);
        controller.finished[blk - 1] = &b.Obj(N("Bloc", blk) + "Gata", false);
        controller.cranes[blk - 1] = &b.Obj(N("Crane", blk), false);
        // Block 1 has no drop-off place, which moves the slots by two: SpawnBloc2 goes to slot 0
        // at x = 2020 and SpawnBloc9 to slot 7.
        if (blk >= 2)
            controller.dropOffPlaces[blk - 2] =
                &b.Obj(N("SpawnBloc", blk), true, {2000.0f + 10.0f * blk, 0, 0});
    }
    controller.pauseMenu = &b.Obj("PauseMenu");
    controller.completePanel = &completePanel;
    controller.firstCompletePanel = &b.Obj("FirstPanel");
    controller.lastCompletePanel = &b.Obj("LastPanel");
    controller.blockCamera = &constructionCamera;
    controller.cashSound = &sunetCash;
    // Music and its two buttons start in the state for music off. The controller has to turn all
    // three round at scene start, which the tests check.
    GameObject& music = b.Obj("Music", false);
    b.Sound(music).loop = true;
    controller.music = &music;
    controller.musicButton = &b.Obj("MusicButton");
    controller.noMusicButton = &b.Obj("NoMusicButton", false);
    controller.leftRightButtons = &b.Obj("LeftRightButtons");
    controller.wheelButton = &b.Obj("VolanButton");
    WireController(scene, trucks, points, controller);
    WireBlockPanelCloser(scene, &completePanel, &constructionCamera);

    // Quick delivery.
    GameObject& countdown = b.Obj("Countdown");
    // As a child of the countdown, the clock text disappears with it and needs no switching of its
    // own.
    Text& clock = scene.CreateObject("ClockText", &countdown).AddComponent<Text>();
    // These links are filled by position. The first four are all plain objects, so two of them
    // swapped would still compile and show the wrong panel.
    WireQuickDelivery(trucks, points,
                      {&b.Obj("QuickPanel"), &b.Obj("QuickDonePanel"), &b.Obj("TimeIsUpPanel"),
                       &countdown, &clock});

    // Fuel.
    FuelLinks fuel;
    fuel.gauge = &b.Obj("FuelGauge");
    fuel.gauge->AddComponent<Image>();
    fuel.tankSeconds = kTankSeconds;
    fuel.fuelSign = &b.Obj("FuelText");
    fuel.lowFuelSign = &b.Obj("LowFuelText");
    fuel.lowFuelSound = &b.Obj("LowFuelSound");
    fuel.tankFullSign = &b.Obj("TankFullText");
    fuel.pumpBell = &b.Obj("PumpBellSound");
    // Real and fake pedals both start active; the fuel timer has to hide the fake pair while there
    // is fuel.
    fuel.forward = &b.Obj("Acceleratie");
    fuel.backward = &b.Obj("Frana");
    fuel.forwardFake = &b.Obj("AcceleratieFalsa");
    fuel.backwardFake = &b.Obj("FranaFalsa");
    fuel.refillPanel = &b.Obj("RefillPannel");
    fuel.refillConfirmedPanel = &b.Obj("RefillPannelConfirmed", false);
    WireFuel(fuel);
    WireGasStation(b.Volume("GasStation"));

    GameObject& boostBar = b.Obj("BoostBar");
    WireBoost({&boostBar, &boostBar.AddComponent<Image>(), &b.Obj("ThunderButton"),
               &b.Obj("ThunderButtonFake")});
    WireLogHazard(b.Volume("LogHazard"), b.Obj("Butuci"), b.Obj("Panta"));
    GameObject& ratePanel = b.Obj("RatePannel");
    GameObject& rateBox = b.Volume("RateBox");
    // Zone and buttons share one box and one panel, so an answer closes the panel the zone opened
    // and removes that same zone.
    WireRateZone(rateBox, &ratePanel);
    WireRateButtons(b.Obj("RateButtons"), rateBox, &ratePanel);
    b.Obj("PrivacyButton").AddComponent<PrivacyPolicy>();

    GameObject& cargoValue = b.Obj("CargoValue");
    GameObject& total = b.Obj("Total");
    WireScores(cargoValue, &cargoValue.AddComponent<Text>(), total, &total.AddComponent<Text>());
    for (int i = 1; i <= 3; ++i) WireCoin(b.Volume(N("Coin", i)), sharedSound);
}

// The order matters: the save store is created in a scene of its own before the open world loads,
// so it already exists when the start steps run. State those steps read, such as prefs or the
// truck flags, must be set by a test before it constructs this object.
MiniOpenWorld::MiniOpenWorld(TestEngine& te) : t(te) {
    Engine& e = t.engine();
    e.addExtraScene({kSceneName, [](Scene& s, const ProgressFn&) { BuildMiniOpenWorld(s); }});
    // Leaving the open world loads "Menu", so an empty one is added unless the engine already has
    // a scene of that name.
    if (!e.hasScene("Menu")) e.addExtraScene({"Menu", [](Scene&, const ProgressFn&) {}});
    Scene& boot = t.EmptyScene("Boot");
    boot.CreateObject("SaveManager").AddComponent<SaveManager>();
    e.LoadSceneNow(kSceneName);
    t.Frames(1);
}

// For objects that must exist. Where an object may have been removed, such as a collected coin,
// callers use FindIncludingInactive and test for null.
GameObject& MiniOpenWorld::Get(std::string_view name) {
    GameObject* o = scene().FindIncludingInactive(name);
    assert(o && "no such object in the mini open world");
    return *o;
}

SaveManager& MiniOpenWorld::store() {
    return *SaveManager::Instance();
}

// Looks at the hierarchy afresh on each call and takes the lowest number, so the answer follows a
// change of truck.
GameObject& MiniOpenWorld::truck() {
    for (int n = 1; n <= 14; ++n)
        if (GameObject& truck = Get(N("Truck", n)); truck.activeInHierarchy()) return truck;
    assert(false && "no truck is active");
    return Get("Truck1");
}

Collider& MiniOpenWorld::ColliderOf(GameObject& object) {
    Collider* c = object.GetComponent<Collider>();
    assert(c && "a volume without a collider");
    return *c;
}

// Entering the current volume again sends its exit first and then a new enter. Exit gets a copy of
// the name because it clears inside_ while still using the view it was given.
void MiniOpenWorld::Enter(std::string_view volume) {
    // Driving into one volume means having left the last one (a volume switched off in the
    // meantime dropped its pairs and hears nothing).
    if (std::string last = inside_; !last.empty()) Exit(last);
    inside_ = volume;
    Dispatch(volume, true);
}

// An object that is gone or switched off gets no exit events, yet inside_ is cleared all the same.
// Leaving a volume other than the remembered one does not touch inside_.
void MiniOpenWorld::Exit(std::string_view volume) {
    if (inside_ == volume) inside_.clear();
    GameObject* v = scene().FindIncludingInactive(volume);
    if (v && v->activeInHierarchy()) Dispatch(volume, false);
}

// Pair by pair, both sides hear of it, as the physics step reports trigger pairs; a pair
// whose volume was switched off by an earlier handler is skipped.
void MiniOpenWorld::Dispatch(std::string_view volume, bool enter) {
    GameObject& v = Get(volume);
    // Fetched once, so all pairs belong to the same truck even if a handler activates another one.
    GameObject& tr = truck();
    Collider& volumeCollider = ColliderOf(v);
    auto send = [enter](GameObject& to, Collider& other) {
        for (Component* c : to.GetComponents<Component>()) {
            // Tested right before each call, because a handler that ran earlier may have disabled
            // this component.
            if (!c->isActiveAndEnabled()) continue;
            if (enter)
                c->OnTriggerEnter(other);
            else
                c->OnTriggerExit(other);
        }
    };
    // Chassis and cab give two pairs, and each pair is told to the volume, the part and the truck
    // itself. The volume is tested once per pair, so when it goes inactive in the middle, part and
    // truck still hear of that pair.
    for (GameObject* part : tr.children()) {
        Collider* truckCollider = part->GetComponent<Collider>();
        if (!truckCollider || !volumeCollider.isActiveAndEnabled()) continue;
        send(v, *truckCollider);
        send(*part, volumeCollider);
        send(tr, volumeCollider);
    }
}

// Does not set inside_, so a later Enter sends no exit for this volume. The frame is as long as
// one fixed step, which lets physics run once.
void MiniOpenWorld::DriveInto(std::string_view volume) {
    truck().transform().setPosition(Get(volume).transform().position());
    t.Frames(1, Time::kFixedStep);
}

int32_t MiniOpenWorld::StoredGold() {
    return Helper::Deserialize(Helper::Decrypt(t.prefs().GetString(prefkeys::kSave))).gold;
}

// The volumes of the old scene go away, so inside_ is cleared first; otherwise the next Enter
// would send an exit to a new volume the truck never entered. LoadScene only takes effect in a
// following frame, hence two frames here against one after LoadSceneNow.
void MiniOpenWorld::Reload() {
    inside_.clear();
    t.engine().LoadScene(kSceneName);
    t.Frames(2);
}

}  // namespace gh
