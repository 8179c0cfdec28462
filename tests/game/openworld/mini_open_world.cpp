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
#include "game/vehicle/boost.h"
#include "game/openworld/building_complete.h"
#include "game/openworld/butuci_collider.h"
#include "game/openworld/coin.h"
#include "game/openworld/destroy_rate_box.h"
#include "game/openworld/directional_arrow_quick_delivery.h"
#include "game/openworld/down_town_collider.h"
#include "game/openworld/fuel_timer.h"
#include "game/openworld/gas_station_box.h"
#include "game/openworld/mission_box.h"
#include "game/openworld/mission_box_construction.h"
#include "game/openworld/mission_box_construction_end.h"
#include "game/openworld/mission_box_end.h"
#include "game/openworld/open_world_manager.h"
#include "game/openworld/pachet_colect.h"
#include "game/openworld/privacy_policy.h"
#include "game/openworld/quick_delivery.h"
#include "game/openworld/quick_delivery_end.h"
#include "game/openworld/rate_game_open_world.h"
#include "game/openworld/scoring_system.h"
#include "game/openworld/total_score_open_world.h"
#include "game/state/helper.h"
#include "game/state/pref_keys.h"
#include "game/state/save_manager.h"

namespace gh {
namespace {

std::string N(std::string_view stem, int n) {
    return std::string(stem) + std::to_string(n);
}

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
    GameObject& Volume(const std::string& name, const std::string& tag = "Untagged") {
        GameObject& o = Obj(name, true, {next_ += 100.0f, 0.0f, 0.0f});
        o.tag = tag;
        auto& box = o.AddComponent<BoxCollider>();
        box.setSize({8.0f, 4.0f, 8.0f});
        box.setTrigger(true);
        return o;
    }
    TruckObjects Trucks(const std::string& stem, bool active = true) {
        TruckObjects out;
        for (int n = 1; n <= 14; ++n) out[n - 1] = &Obj(N(stem, n), active);
        return out;
    }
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
        src.playOnAwake = false;
        return src;
    }
    Text& TextOn(const std::string& name, bool active = true) {
        return Obj(name, active).AddComponent<Text>();
    }

private:
    Scene& s_;
    float next_ = 0.0f;
};

}  // namespace

void BuildMiniOpenWorld(Scene& scene) {
    Builder b(scene);
    b.Obj("MainCamera", true, {0, 50, -600}).AddComponent<Camera>().farClip = 1000.0f;
    b.Obj("Terrain").tag = "Terrain";
    b.Obj("Water").tag = "Water";
    AudioSource& sharedSound = b.Sound(b.Obj("SharedSound"));

    // Trucks 2..14 start inactive, as a scene entered without the garage would have them.
    // Each is built as the truck prefab builds it: a body with two colliders tagged
    // "Player", so every volume hears two pairs from one truck.
    TruckObjects trucks;
    for (int n = 1; n <= 14; ++n) {
        GameObject& truck = b.Obj(N("Truck", n), n == 1, {0, 0, -500});
        truck.tag = "Player";
        truck.AddComponent<RigidBody>().setKinematic(true);
        for (auto [part, z, length] : {std::tuple{"Chassis", -1.0f, 6.0f}, {"Cab", 3.0f, 2.0f}}) {
            GameObject& box = scene.CreateObject(part, &truck);
            box.tag = "Player";
            box.transform().localPosition = {0, 1.5f, z};
            box.AddComponent<BoxCollider>().setSize({2.5f, 3.0f, length});
        }
        trucks[n - 1] = &truck;
    }
    TruckObjects missionArrows = b.Trucks("MissionArrow");
    TruckObjects downTownArrows = b.Trucks("DownTownArrow");
    TruckObjects quickArrows = b.Trucks("QuickArrow");
    TruckObjects barrels = b.Trucks("Barrels");

    std::array<ObjectRef, 12> cargos;
    for (int k = 1; k <= 12; ++k) {
        GameObject& cargo = b.Obj(N("MissionCargo", k));
        for (int i = 1; i <= 2; ++i) {
            GameObject& item = scene.CreateObject(N("Item", i), &cargo);
            auto& pc = item.AddComponent<PachetColect>();
            pc.impactSound = &sharedSound;
            pc.valoarePachet = 4;
        }
        cargos[k - 1] = &cargo;
    }
    auto spawns = b.Numbered<12>("Spawn");

    GameObject& questionBox = b.Volume("QuestionBox", "QuickDeliveryBox");
    GameObject& warehouse = b.Volume("Warehouse");
    GameObject& constructionBox = b.Volume("ConstructionBox");
    GameObject& dropOff = b.Volume("DropOff");
    GameObject& constructionDropOff = b.Volume("ConstructionDropOff");

    auto& pickup = warehouse.AddComponent<MissionBox>();
    pickup.missionCargos = cargos;
    pickup.missionBoxEnd = &dropOff;
    pickup.missionArrows = missionArrows;
    pickup.downTownArrows = downTownArrows;
    pickup.quickDeliveryArrowTrucks = quickArrows;
    pickup.constructionMissionBox = &constructionBox;
    pickup.warehouseMissionBox = &warehouse;
    pickup.QuickDeliveryQuestionBoxes = &questionBox;

    b.Sound(dropOff);
    auto& delivery = dropOff.AddComponent<MissionBoxEnd>();
    delivery.missionCargos = cargos;
    delivery.missionBoxEnd = &dropOff;
    delivery.spawns = spawns;
    delivery.missionArrows = missionArrows;
    delivery.downtownArrows = downTownArrows;
    delivery.constructionMissionBox = &constructionBox;
    delivery.warehouseMissionBox = &warehouse;
    delivery.QuickDeliveryQuestionBoxes = &questionBox;
    delivery.missionCompletedSound = Blip();

    // The building site.
    auto& manager = b.Obj("OpenWorldManager").AddComponent<OpenWorldManager>();
    for (int blk = 1; blk <= 9; ++blk) {
        for (int p = 1; p <= 3; ++p)
            manager.faza[blk - 1][p - 1] = &b.Obj(N("Faza", p) + N("Bloc", blk), false);
        manager.blocGata[blk - 1] = &b.Obj(N("Bloc", blk) + "Gata", false);
        manager.cranes[blk - 1] = &b.Obj(N("Crane", blk), false);
        if (blk >= 2)
            manager.spawnBlocNeterminat[blk - 2] =
                &b.Obj(N("SpawnBloc", blk), true, {2000.0f + 10.0f * blk, 0, 0});
    }
    GameObject& completePanel = b.Obj("ConstructionCompletePanel");
    GameObject& constructionCamera = b.Obj("ConstructionCamera");
    GameObject& sunetCash = b.Obj("SunetCash");
    manager.pauseMenu = &b.Obj("PauseMenu");
    manager.trucks = trucks;
    manager.missionBoxEnd = &constructionDropOff;
    manager.constructionCompletePanel = &completePanel;
    manager.FirstConstructionCompletePanel = &b.Obj("FirstPanel");
    manager.LastConstructionCompletePanel = &b.Obj("LastPanel");
    manager.constructionCamera = &constructionCamera;
    manager.sunetCash = &sunetCash;
    GameObject& music = b.Obj("Music", false);
    b.Sound(music).loop = true;
    manager.music = &music;
    manager.musicButton = &b.Obj("MusicButton");
    manager.noMusicButton = &b.Obj("NoMusicButton", false);
    manager.leftRightButtons = &b.Obj("LeftRightButtons");
    manager.volanButton = &b.Obj("VolanButton");

    // Not on the panel itself: its start step hides the camera, and on a panel that starts
    // hidden that step would run when the first block is finished, cutting the view.
    auto& closer = b.Obj("BuildingCompleteButtons").AddComponent<BuildingComplete>();
    closer.constructionCompletePanel = &completePanel;
    closer.constructionCamera = &constructionCamera;

    GameObject& materialSpawn = b.Obj("ConstructionCargoSpawn", true, {0, 2, -500});
    auto& cpickup = constructionBox.AddComponent<MissionBoxConstruction>();
    cpickup.missionBoxEnd = &constructionDropOff;
    cpickup.missionArrows = missionArrows;
    cpickup.downTownArrows = downTownArrows;
    cpickup.quickDeliveryArrowTrucks = quickArrows;
    cpickup.warehouseMissionBox = &warehouse;
    cpickup.constructionMissionBox = &constructionBox;
    cpickup.constructionCargo = [](Scene& s) -> GameObject& {
        GameObject& m = s.CreateObject("ConstructionMaterial");
        m.tag = MissionBoxConstruction::kMaterialTag;
        return m;
    };
    cpickup.constructionCargoSpawn = &materialSpawn;
    cpickup.QuickDeliveryQuestionBoxes = &questionBox;

    b.Sound(constructionDropOff);
    auto& cdelivery = constructionDropOff.AddComponent<MissionBoxConstructionEnd>();
    cdelivery.missionBoxEnd = &constructionDropOff;
    cdelivery.QuickDeliveryQuestionBoxes = &questionBox;
    cdelivery.missionArrows = missionArrows;
    cdelivery.downtownArrows = downTownArrows;
    cdelivery.warehouseMissionBox = &warehouse;
    cdelivery.constructionMissionBox = &constructionBox;
    cdelivery.sunetCash = &sunetCash;
    cdelivery.constructionCompletePanel = &completePanel;
    cdelivery.constructionCamera = &constructionCamera;
    cdelivery.missionCompletedSound = Blip();

    // Quick delivery: the component rides on every truck.
    std::array<ObjectRef, 5> quickEnds, spawnBoxes;
    for (int r = 1; r <= 5; ++r)
        quickEnds[r - 1] = &b.Volume(N("QuickEnd", r), "QuickDeliveryBoxEnd");
    spawnBoxes = b.Numbered<5>("SpawnBox");
    for (size_t i = 0; i < spawnBoxes.size(); ++i)
        spawnBoxes[i]->transform().localRotation = EulerToQuat({0, 30.0f * (i + 1), 0});
    GameObject& countdown = b.Obj("Countdown");
    Text& clock = scene.CreateObject("ClockText", &countdown).AddComponent<Text>();
    GameObject& quickPanel = b.Obj("QuickPanel");
    GameObject& donePanel = b.Obj("QuickDonePanel");
    GameObject& timeUpPanel = b.Obj("TimeIsUpPanel");
    for (const ObjectRef& t : trucks) {
        auto& q = t->AddComponent<QuickDelivery>();
        q.barrelsTrucks = barrels;
        q.quickDeliveryArrowTrucks = quickArrows;
        q.downTownArrowTrucks = downTownArrows;
        q.quickDeliveryQuestionBoxes = &questionBox;
        q.quickDeliveryEndObjects = quickEnds;
        q.spawnBoxes = spawnBoxes;
        q.quickDeliveryPanel = &quickPanel;
        q.quickDeliveryDonePanel = &donePanel;
        q.TimeIsUpPanel = &timeUpPanel;
        q.CountDownQuickDeliveryObj = &countdown;
        q.clockText = &clock;
        q.missionBoxConstruction = &constructionBox;
        q.missionBoxWareHouse = &warehouse;
    }
    auto& smallEnd = b.Volume("QuickEndSmall").AddComponent<QuickDeliveryEnd>();
    smallEnd.quickDeliveryEndPanel = &b.Obj("QuickEndPanel", false);
    smallEnd.quickDeliveryBox = &questionBox;
    smallEnd.barrelsTrucks = barrels;
    smallEnd.quickDeliveryArrowTrucks = quickArrows;
    smallEnd.downTownArrowTrucks = downTownArrows;
    smallEnd.quickDeliveryEndObjects = quickEnds;
    smallEnd.quickDeliveryQuestionBoxes = &questionBox;
    smallEnd.spawnBoxes = spawnBoxes;
    smallEnd.CountDownQuickDeliveryObj = &countdown;
    for (const ObjectRef& arrow : quickArrows)
        arrow->AddComponent<DirectionalArrowQuickDelivery>().targets = quickEnds;

    // Fuel.
    GameObject& gauge = b.Obj("FuelGauge");
    gauge.AddComponent<Image>();
    auto& fuel = gauge.AddComponent<FuelTimer>();
    fuel.fuelText = &b.Obj("FuelText");
    fuel.lowFuelText = &b.Obj("LowFuelText");
    fuel.lowFuelSound = &b.Obj("LowFuelSound");
    fuel.tankFullText = &b.Obj("TankFullText");
    fuel.pumpBellSound = &b.Obj("PumpBellSound");
    fuel.acceleratie = &b.Obj("Acceleratie");
    fuel.frana = &b.Obj("Frana");
    fuel.acceleratieFalsa = &b.Obj("AcceleratieFalsa");
    fuel.franaFalsa = &b.Obj("FranaFalsa");
    fuel.refillPannel = &b.Obj("RefillPannel");
    fuel.refillPannelConfirmed = &b.Obj("RefillPannelConfirmed", false);
    b.Volume("GasStation").AddComponent<GasStationBox>();

    for (int i = 1; i <= 3; ++i)
        b.Volume(N("Coin", i)).AddComponent<Coin>().coinSound = &sharedSound;

    auto& boost = b.Obj("BoostBar").AddComponent<Boost>();
    boost.boostBar = &boost.gameObject().AddComponent<Image>();
    boost.thunderButton = &b.Obj("ThunderButton");
    boost.thunderButtonFake = &b.Obj("ThunderButtonFake");

    b.Volume("DownTown").AddComponent<DownTownCollider>().downTownArrows = downTownArrows;
    auto& logs = b.Volume("LogHazard").AddComponent<ButuciCollider>();
    logs.butuci = &b.Obj("Butuci");
    logs.panta = &b.Obj("Panta");
    GameObject& ratePanel = b.Obj("RatePannel");
    GameObject& rateBox = b.Volume("RateBox");
    rateBox.AddComponent<DestroyRateBox>().RatePannel = &ratePanel;
    auto& rate = b.Obj("RateButtons").AddComponent<RateGameOpenWorld>();
    rate.RatePannel = &ratePanel;
    rate.rateBox = &rateBox;
    b.Obj("PrivacyButton").AddComponent<PrivacyPolicy>();

    auto& cargoValue = b.Obj("CargoValue").AddComponent<ScoringSystem>();
    cargoValue.levelScoreText = &cargoValue.gameObject().AddComponent<Text>();
    auto& total = b.Obj("Total").AddComponent<TotalScoreOpenWorld>();
    total.totalScoreText = &total.gameObject().AddComponent<Text>();
}

MiniOpenWorld::MiniOpenWorld(TestEngine& te) : t(te) {
    Engine& e = t.engine();
    e.addExtraScene({kSceneName, [](Scene& s, const ProgressFn&) { BuildMiniOpenWorld(s); }});
    if (!e.hasScene("Menu")) e.addExtraScene({"Menu", [](Scene&, const ProgressFn&) {}});
    Scene& boot = t.EmptyScene("Boot");
    boot.CreateObject("SaveManager").AddComponent<SaveManager>();
    e.LoadSceneNow(kSceneName);
    t.Frames(1);
}

GameObject& MiniOpenWorld::Get(std::string_view name) {
    GameObject* o = scene().FindIncludingInactive(name);
    assert(o && "no such object in the mini open world");
    return *o;
}

SaveManager& MiniOpenWorld::store() {
    return *SaveManager::Instance();
}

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

void MiniOpenWorld::Enter(std::string_view volume) {
    // Driving into one volume means having left the last one (a volume switched off in the
    // meantime dropped its pairs and hears nothing).
    if (std::string last = inside_; !last.empty()) Exit(last);
    inside_ = volume;
    Dispatch(volume, true);
}

void MiniOpenWorld::Exit(std::string_view volume) {
    if (inside_ == volume) inside_.clear();
    GameObject* v = scene().FindIncludingInactive(volume);
    if (v && v->activeInHierarchy()) Dispatch(volume, false);
}

// Pair by pair, both sides hear of it, as the physics step reports trigger pairs; a pair
// whose volume was switched off by an earlier handler is skipped.
void MiniOpenWorld::Dispatch(std::string_view volume, bool enter) {
    GameObject& v = Get(volume);
    GameObject& tr = truck();
    Collider& volumeCollider = ColliderOf(v);
    auto send = [enter](GameObject& to, Collider& other) {
        for (Component* c : to.GetComponents<Component>()) {
            if (!c->isActiveAndEnabled()) continue;
            if (enter)
                c->OnTriggerEnter(other);
            else
                c->OnTriggerExit(other);
        }
    };
    for (GameObject* part : tr.children()) {
        Collider* truckCollider = part->GetComponent<Collider>();
        if (!truckCollider || !volumeCollider.isActiveAndEnabled()) continue;
        send(v, *truckCollider);
        send(*part, volumeCollider);
        send(tr, volumeCollider);
    }
}

void MiniOpenWorld::DriveInto(std::string_view volume) {
    truck().transform().setPosition(Get(volume).transform().position());
    t.Frames(1, Time::kFixedStep);
}

int32_t MiniOpenWorld::StoredGold() {
    return Helper::Deserialize(Helper::Decrypt(t.prefs().GetString(prefkeys::kSave))).gold;
}

void MiniOpenWorld::Reload() {
    inside_.clear();
    t.engine().LoadScene(kSceneName);
    t.Frames(2);
}

}  // namespace gh
