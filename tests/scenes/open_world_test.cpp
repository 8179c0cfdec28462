// The real open world, loaded headless: its wiring, its loads and a scripted delivery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/heightfield_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "game/frontend/game_boot.h"
#include "game/state/menu_scene_flags.h"
#include "game/openworld/coin.h"
#include "game/openworld/fuel_timer.h"
#include "game/openworld/gas_station_box.h"
#include "game/openworld/mission_box_end.h"
#include "game/openworld/cargo_item.h"
#include "game/openworld/quick_delivery.h"
#include "game/openworld/total_score_open_world.h"
#include "game/state/save_state.h"
#include "game/openworld/cargo_bed.h"
#include "scenes/open_world/map_tables.h"
#include "scenes/open_world/road_network.h"
#include "game/openworld/route_driver.h"
#include "scenes/open_world/route_plan.h"
#include "scenes/open_world/world_model.h"
#include "scenes/open_world_fixture.h"
#include "scenes/scene_check.h"
#include "support/test_engine.h"

namespace gh {
namespace {

// Where an item sits in its truck's frame, and whether that is on the bed.
bool OnBed(GameObject& truck, GameObject& item, std::string* why) {
    const CargoBed& bed = *truck.GetComponent<CargoBed>();
    const glm::vec3 local = glm::vec3(glm::inverse(truck.transform().worldMatrix()) *
                                      glm::vec4(item.transform().position(), 1.0f)) -
                            bed.floorCentre;
    const glm::vec3 dv =
        item.GetComponent<RigidBody>()->velocity() -
        truck.GetComponent<RigidBody>()->GetPointVelocity(item.transform().position());
    *why = "at " + std::to_string(local.x) + "," + std::to_string(local.y) + "," +
           std::to_string(local.z) + " moving " + std::to_string(glm::length(dv));
    return std::abs(local.x) < 0.5f * bed.size.x + 0.05f &&
           std::abs(local.z) < 0.5f * bed.size.y + 0.05f && local.y > 0.0f && local.y < 2.2f &&
           glm::length(dv) < 0.25f;
}

TEST(OpenWorldScene, EveryReferenceIsSetAndTheSceneIsWiredAsItStarts) {
    OpenWorld w;
    EXPECT_EQ(FindUnsetReferences(w.scene()), std::vector<std::string>{});
    EXPECT_EQ(w.Get("Terrain").tag, "Terrain");
    EXPECT_NE(w.Get("Terrain").GetComponent<HeightfieldCollider>(), nullptr);
    EXPECT_EQ(w.Get("Water").tag, "Water");

    // Truck 1 is the one driven when the garage was skipped; every truck carries its arrows,
    // its barrels and a bed, and only its chassis answers to "Player" in a volume.
    for (int n = 1; n <= 14; ++n) {
        GameObject& truck = w.Truck(n);
        EXPECT_EQ(truck.activeSelf(), n == 1) << n;
        for (const char* part : {"MissionArrow", "DownTownArrow", "QuickDeliveryArrow", "Barrels"})
            EXPECT_NE(truck.FindChild(part), nullptr) << n << " " << part;
        EXPECT_NE(truck.GetComponent<CargoBed>(), nullptr) << n;
        int tagged = 0;
        for (GameObject* child : truck.children())
            if (child->GetComponent<Collider>() && child->tag == "Player") ++tagged;
        EXPECT_EQ(tagged, 1) << n;
        EXPECT_NE(truck.FindChild("Chassis")->GetComponent<QuickDelivery>(), nullptr) << n;
    }
    // Every phase, finished block and crane starts hidden; the cargo loads too.
    for (int b = 1; b <= 9; ++b) {
        const std::string n = std::to_string(b);
        for (int p = 1; p <= 3; ++p)
            EXPECT_FALSE(w.Get("Faza" + std::to_string(p) + "Bloc" + n).activeSelf()) << b;
        EXPECT_FALSE(w.Get("Bloc" + n + "Gata").activeSelf()) << b;
        EXPECT_FALSE(w.Get("Crane" + n).activeSelf()) << b;
    }
    for (int k = 1; k <= 12; ++k) {
        EXPECT_FALSE(w.Get("MissionCargo" + std::to_string(k)).activeSelf()) << k;
        EXPECT_GE(w.Items(k).size(), 3u) << k;
    }
    EXPECT_FLOAT_EQ(w.scene().FindObjectOfType<FuelTimer>()->maxTime, ow::kTankSeconds);
    EXPECT_GE(w.scene().FindObjectsOfType<GasStationBox>().size(), 6u);
    const size_t coins = w.scene().FindObjectsOfType<Coin>().size();
    EXPECT_GE(coins, 200u);
    EXPECT_LE(coins, 500u);
    // Nothing solid stands on a road: buildings, pillars, trees and rocks keep off them.
    const ow::WorldModel world;
    for (const char* group : {"TownSolids", "PlaceSolids", "TreeSolids", "BuildingSite"})
        for (GameObject* solid : w.Get(group).children()) {
            auto* box = solid->GetComponent<BoxCollider>();
            if (!box) continue;
            const glm::mat4 m = solid->transform().worldMatrix();
            const glm::vec3 h = 0.5f * box->size();
            for (glm::vec3 corner : {glm::vec3(h.x, 0, h.z), glm::vec3(-h.x, 0, h.z),
                                     glm::vec3(h.x, 0, -h.z), glm::vec3(-h.x, 0, -h.z)}) {
                const glm::vec3 p = glm::vec3(m * glm::vec4(box->center() + corner, 1.0f));
                EXPECT_GT(world.roads.DistanceToRoad({p.x, p.z}), 5.4f)
                    << solid->path() << " at " << p.x << "," << p.z;
            }
        }
    // Every button does something.
    for (Button* b : w.scene().FindObjectsOfType<Button>(true)) {
        const std::string path = b->gameObject().path();
        const bool control = path.find("Forward") != std::string::npos ||
                             path.find("Backward") != std::string::npos ||
                             path.find("LeftRight") != std::string::npos;
        if (control) continue;
        EXPECT_FALSE(b->onClick.empty()) << path;
    }
}

// The yard the truck starts in is level: left without input, the truck does not roll away.
TEST(OpenWorldScene, ATruckLeftAtTheStartStaysPut) {
    OpenWorld w;
    w.Steps(50);  // settled on its wheels
    const glm::vec3 start = w.Truck(1).transform().position();
    w.Steps(20 * 50);
    EXPECT_LT(glm::distance(w.Truck(1).transform().position(), start), 0.05f);
}

TEST(OpenWorldScene, ALoadComesToRestOnTheBedOfWhicheverTruckIsActive) {
    OpenWorld w;
    for (int n = 1; n <= 14; ++n) {
        for (int m = 1; m <= 14; ++m) w.Truck(m).SetActive(m == n);
        w.Steps(25);  // the truck settles on its wheels
        // Loads of each kind in turn: crates, barrels, pipes, mixed.
        const int load = 1 + (n - 1) % 12;
        GameObject& cargo = w.Get("MissionCargo" + std::to_string(load));
        cargo.SetActive(true);
        w.Steps(150);
        const auto items = w.Items(load);
        EXPECT_EQ(items.size(), cargo.GetComponent<CargoLoader>()->extents.size()) << "truck " << n;
        for (GameObject* item : items) {
            std::string why;
            EXPECT_TRUE(OnBed(w.Truck(n), *item, &why))
                << "truck " << n << " load " << load << " " << item->name << " " << why;
        }
        cargo.SetActive(false);
    }
}

// The construction pick-up loads a pallet of bricks onto the bed of the truck in it.
TEST(OpenWorldScene, BuildingMaterialIsLoadedOntoTheTruckAtTheBrickYard) {
    OpenWorld w;
    GameObject& truck = w.Truck(1);
    GameObject& yard = w.Get("ConstructionMissionBox");
    truck.transform().setPosition(yard.transform().position() + glm::vec3(0, 0.3f, 0));
    truck.transform().setRotation(yard.transform().rotation());
    w.Steps(100);
    GameObject* material = w.scene().FindWithTag("ConstructionBoxes");
    ASSERT_NE(material, nullptr);
    ASSERT_EQ(material->children().size(), 1u);
    std::string why;
    EXPECT_TRUE(OnBed(truck, *material->children()[0], &why)) << why;
    EXPECT_TRUE(w.Get("ConstructionMissionBoxEnd").activeSelf());
    EXPECT_FALSE(w.Get("WarehouseMissionBox").activeSelf());
}

// The quick-delivery marker offers a run; the panel's accept button, reached through the
// relay, starts it on the truck being driven.
TEST(OpenWorldScene, TheQuickDeliveryOfferIsAcceptedOnTheTruckBeingDriven) {
    OpenWorld w;
    MenuSceneFlags::truck1 = true;
    GameObject& truck = w.Truck(1);
    GameObject& marker = w.Get("QuickDeliveryQuestionBoxes");
    truck.transform().setPosition(marker.transform().position() + glm::vec3(0, 0.3f, 0));
    w.Steps(5);
    GameObject& offer = w.Get("QuickDeliveryPanel");
    ASSERT_TRUE(offer.activeSelf());
    EXPECT_EQ(w.t.engine().timeScale(), 0.0f);
    offer.FindChild("Box/Accept")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(w.t.engine().timeScale(), 1.0f);
    EXPECT_EQ(QuickDelivery::num, 1);
    EXPECT_TRUE(w.Get("quickDeliveryEndObject").activeSelf());
    EXPECT_FALSE(w.Get("quickDeliveryEndObject2").activeSelf());
    EXPECT_TRUE(truck.FindChild("Barrels")->activeSelf());
    EXPECT_TRUE(truck.FindChild("QuickDeliveryArrow")->activeSelf());
    EXPECT_FALSE(w.Truck(2).FindChild("Barrels")->activeSelf());
    EXPECT_TRUE(w.Get("CountDownQuickDelivery").activeSelf());
}

// The first delivery of a visit, driven: from the yard into the pick-up, out along the
// roads to the first drop-off, with only the pedals and the steering axis.
TEST(OpenWorldScene, AScriptedDriveDeliversTheFirstLoadWithItsCargoOnTheBed) {
    OpenWorld w;
    MenuSceneFlags::truck1 = true;  // chosen in the garage: coins pay
    const ow::RoadNetwork roads;
    const std::string_view stops[] = {ow::PlaceNames::kTruckStart, ow::PlaceNames::kWarehouse,
                                      ow::MissionPlaces()[0]};
    auto& driver = w.scene().CreateObject("Driver").AddComponent<RouteDriver>();
    driver.Follow(ow::PlanRoute(roads, stops));
    GameObject& dropOff = w.Get("MissionBoxEnd");

    int32_t before = 0;
    size_t itemsAtDropOff = 0;
    bool picked = false;
    for (int step = 0; step < 150 * 50 && !MissionBoxEnd::missionComplete[0]; ++step) {
        before = TotalScoreOpenWorld::totalScoreOpenWorld;
        itemsAtDropOff = w.Items(1).size();
        if (GameObject* cargo = w.scene().FindIncludingInactive("MissionCargo1"))
            picked = picked || cargo->activeSelf();
        w.Steps(1);
    }
    ASSERT_TRUE(picked);
    ASSERT_TRUE(MissionBoxEnd::missionComplete[0])
        << "route point " << driver.progress() << " of " << driver.route.size();
    EXPECT_EQ(itemsAtDropOff, 4u);  // every crate still on the bed as it arrived
    EXPECT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld - before, 1000);
    w.Steps(1);
    EXPECT_LT(glm::distance(dropOff.transform().position(), w.Get("spawn1").transform().position()),
              0.01f);
    EXPECT_TRUE(dropOff.activeSelf());
    w.Steps(2 * 50 + 1);
    EXPECT_FALSE(dropOff.activeSelf());
}

// The loading screen builds the open world on a worker thread and lets it take over.
TEST(OpenWorldScene, BuildsInTheBackgroundAndTakesOverWhenAllowed) {
    TestEngine t(true);
    BootGame(t.engine(), "GameOver");
    auto load = t.engine().LoadSceneAsync(t.engine().buildIndexOf("OpenWorld"));
    load->allowSceneActivation = false;
    while (!load->built) t.Frames(1);
    t.Frames(3);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(t.scene().name(), "GameOver");
    load->allowSceneActivation = true;
    t.Frames(2);
    EXPECT_TRUE(load->isDone);
    ASSERT_EQ(t.scene().name(), "OpenWorld");
    EXPECT_EQ(FindUnsetReferences(t.scene()), std::vector<std::string>{});
}

// What the site shows when the scene starts at a stored stage.
TEST(OpenWorldScene, TheSiteStartsAtTheStoredStage) {
    struct Case {
        int stage;
        std::vector<std::string> shown;
        std::string dropOffAt;  // empty: hidden
    };
    const Case cases[] = {
        {6, {"Bloc1Gata", "Faza2Bloc2", "Crane2"}, "spawnBloc2Neterminat"},
        {36, {"Bloc1Gata", "Bloc5Gata", "Bloc9Gata"}, ""},
    };
    for (const Case& c : cases) {
        OpenWorld w(c.stage);
        for (const std::string& name : c.shown)
            EXPECT_TRUE(w.Get(name).activeSelf()) << c.stage << " " << name;
        EXPECT_FALSE(w.Get("Faza1Bloc2").activeSelf()) << c.stage;
        EXPECT_FALSE(w.Get("Crane1").activeSelf()) << c.stage;
        GameObject& dropOff = w.Get("ConstructionMissionBoxEnd");
        if (c.dropOffAt.empty()) {
            EXPECT_FALSE(dropOff.activeSelf());
        } else {
            EXPECT_LT(glm::distance(dropOff.transform().position(),
                                    w.Get(c.dropOffAt).transform().position()),
                      0.01f);
        }
    }
}

}  // namespace
}  // namespace gh
