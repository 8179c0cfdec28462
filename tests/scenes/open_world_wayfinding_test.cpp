// The real open world, loaded headless: the compass and the maps lead to the goal that is
// due, and every gain and loss of money shows as it happens.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "app/game_systems.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/frontend/game_boot.h"
#include "game/state/menu_scene_flags.h"
#include "game/openworld/coin.h"
#include "game/openworld/first_visit_hints.h"
#include "game/openworld/fuel_timer.h"
#include "game/openworld/gas_station_box.h"
#include "game/openworld/money_popups.h"
#include "game/openworld/scoring_system.h"
#include "game/openworld/total_score_open_world.h"
#include "game/state/pref_keys.h"
#include "game/state/save_state.h"
#include "support/test_engine.h"

namespace gh {
namespace {

struct OpenWorld {
    TestEngine t{true};
    OpenWorld() {
        InstallGameSystems(t.engine());
        MenuSceneFlags::truck1 = true;  // chosen in the garage: coins pay
        BootGame(t.engine(), "OpenWorld");
        t.Frames(1, Time::kFixedStep);
    }
    Scene& scene() { return t.scene(); }
    /// An object by name, or by a path from one ("Compass/Name/Text").
    GameObject& Get(std::string_view path) {
        const size_t slash = path.find('/');
        GameObject* o = scene().FindIncludingInactive(path.substr(0, slash));
        if (o && slash != std::string_view::npos) o = o->FindChild(path.substr(slash + 1));
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    GameObject& truck() { return Get("Truck1"); }
    void Steps(int n) { t.Frames(n, Time::kFixedStep); }
    /// Sets the truck down at `place`, facing `headingDeg`, and lets the volumes see it.
    void DriveInto(GameObject& place, float headingDeg = 0.0f, int steps = 5) {
        truck().transform().setPosition(place.transform().position() + glm::vec3(0, 0.3f, 0));
        truck().transform().setEulerAngles({0, headingDeg, 0});
        Steps(steps);
    }
    /// Parks the truck on open ground well away from every activity.
    void Park(glm::vec3 at, float headingDeg) {
        truck().transform().setPosition(at);
        truck().transform().setEulerAngles({0, headingDeg, 0});
        Steps(2);
    }
    std::string Text(std::string_view path) { return Get(path).GetComponent<gh::Text>()->text; }
    std::vector<std::string> Popups() { return scene().FindObjectOfType<MoneyPopups>()->showing(); }
};

// Where the compass's arrow points on screen, in degrees clockwise from straight up.
float ArrowOnScreen(OpenWorld& w) {
    UiSystem& ui = *w.t.engine().system<UiSystem>();
    ui.Raycast({-1, -1});  // lays out
    const auto* rt = w.Get("Arrow").GetComponent<RectTransform>();
    const glm::vec2 tip = rt->LocalToScreen({0, 0.5f * rt->rect().size().y});
    const glm::vec2 d = tip - rt->PivotOnScreen();  // window pixels, y down
    return glm::degrees(std::atan2(d.x, -d.y));
}

float AngleBetween(float a, float b) {
    return std::abs(std::remainder(a - b, 360.0f));
}

// Degrees from the truck's heading to the way `d` (or to the point `to`), clockwise seen from
// above in this left-handed world: from +z (ahead) towards +x.
float BearingAlong(OpenWorld& w, const glm::vec3& d) {
    const glm::vec3 ahead = w.truck().transform().forward();
    return glm::degrees(std::atan2(d.x, d.z) - std::atan2(ahead.x, ahead.z));
}
float BearingOf(OpenWorld& w, const glm::vec3& to) {
    return BearingAlong(w, to - w.truck().transform().position());
}

// The compass names `goal`, points at it (or at `via` on the way) within 10 degrees of the
// truck's heading, and gives its distance.
void ExpectCompassOn(OpenWorld& w, GameObject& goal, const std::string& name,
                     const std::string& where, GameObject* via = nullptr) {
    SCOPED_TRACE(where);
    EXPECT_EQ(w.Text("Compass/Name/Text"), name);
    const glm::vec3 from = w.truck().transform().position();
    const glm::vec3 to = goal.transform().position() - from;
    const float wanted = BearingOf(w, (via ? via : &goal)->transform().position());
    EXPECT_LT(AngleBetween(ArrowOnScreen(w), wanted), 10.0f)
        << "arrow " << ArrowOnScreen(w) << " goal " << wanted;
    const float metres = glm::length(glm::vec2(to.x, to.z));
    const std::string shown = w.Text("Compass/Distance/Text");
    EXPECT_NEAR(std::stof(shown), metres, 6.0f) << shown;
    EXPECT_NE(shown.find(" m"), std::string::npos) << shown;
}

// A spot 200 m south of the warehouse, on the ground (the compass test turns the truck
// there; nothing is triggered).
glm::vec3 Away(OpenWorld& w) {
    return w.Get("WarehouseMissionBox").transform().position() + glm::vec3(0, 3.0f, -200.0f);
}

TEST(OpenWorldWayfinding, TheCompassLeadsThroughTheCargoCycle) {
    OpenWorld w;
    for (float heading : {0.0f, 90.0f, 200.0f}) {
        w.Park(Away(w), heading);
        ExpectCompassOn(w, w.Get("WarehouseMissionBox"), "WAREHOUSE",
                        "idle, heading " + std::to_string(heading));
    }
    EXPECT_EQ(w.Text("Readouts/Pays/Text"), "No load on board");

    // Loaded: the drop-off, by way of the yard's exit from the warehouse, and from wherever
    // the truck turns.
    w.DriveInto(w.Get("WarehouseMissionBox"));
    ExpectCompassOn(w, w.Get("MissionBoxEnd"), "DROP-OFF", "at the warehouse",
                    &w.Get("YardExitWarehouse"));
    EXPECT_EQ(w.Text("Readouts/Pays/Text"), "Delivery pays 1000");
    w.Park(Away(w), 135.0f);
    ExpectCompassOn(w, w.Get("MissionBoxEnd"), "DROP-OFF", "carrying");

    // Delivered: back to the warehouse, and the next load to the drop-off's next place.
    w.DriveInto(w.Get("MissionBoxEnd"));
    w.Park(Away(w), 0.0f);
    ExpectCompassOn(w, w.Get("WarehouseMissionBox"), "WAREHOUSE", "delivered");
    w.DriveInto(w.Get("WarehouseMissionBox"));
    ExpectCompassOn(w, w.Get("spawn1"), "DROP-OFF", "second load", &w.Get("YardExitWarehouse"));
}

// The arrow over the cab that shows, in degrees from the truck's heading as the compass
// measures them.
float CabArrow(OpenWorld& w) {
    const GameObject* shown = nullptr;
    for (const char* name : {"MissionArrow", "DownTownArrow"})
        if (GameObject* a = w.truck().FindChild(name); a && a->activeInHierarchy()) shown = a;
    EXPECT_NE(shown, nullptr);
    if (!shown) return 0.0f;
    return BearingAlong(w, shown->transform().forward());
}

// The arrow over the cab and the compass never send the player two ways: at the start, in
// the warehouse's yard with a load (both lead out by the yard's exit, not through the
// building) and out on the road.
TEST(OpenWorldWayfinding, TheArrowOverTheCabPointsWhereTheCompassDoes) {
    OpenWorld w;
    GameObject& exit = w.Get("YardExitWarehouse");
    GameObject& warehouse = w.Get("WarehouseMissionBox");
    const auto expectBoth = [&](const glm::vec3& at, const std::string& where) {
        SCOPED_TRACE(where);
        w.Steps(2);
        EXPECT_LT(AngleBetween(CabArrow(w), BearingOf(w, at)), 10.0f) << CabArrow(w);
        EXPECT_LT(AngleBetween(ArrowOnScreen(w), BearingOf(w, at)), 10.0f) << ArrowOnScreen(w);
    };
    expectBoth(warehouse.transform().position(), "at the start");

    w.DriveInto(warehouse);
    GameObject& dropOff = w.Get("MissionBoxEnd");
    expectBoth(exit.transform().position(), "loaded in the yard");
    // The exit lies on the road in, clear of the warehouse and the yard's stacks.
    const glm::vec3 from = w.truck().transform().position() + glm::vec3(0, 1.5f, 0);
    const glm::vec3 line = exit.transform().position() + glm::vec3(0, 1.5f, 0) - from;
    const RigidBody* truck = w.truck().GetComponent<RigidBody>();
    for (float at = 0.0f; at < glm::length(line);) {
        RaycastHit hit;
        const glm::vec3 dir = glm::normalize(line);
        if (!PhysicsWorld::Of(w.scene()).Raycast(from + dir * at, dir, glm::length(line) - at, hit))
            break;
        EXPECT_EQ(hit.rigidbody, truck) << "the way out meets " << hit.collider->gameObject().name;
        if (hit.rigidbody != truck) break;
        at += hit.distance + 0.05f;
    }
    w.Park(exit.transform().position() + glm::vec3(0, 1.0f, 0), 180.0f);
    expectBoth(dropOff.transform().position(), "out of the yard");
}

TEST(OpenWorldWayfinding, TheCompassLeadsToTheSiteTheQuickDropOffAndAStationWhenLow) {
    OpenWorld w;
    // Building material on board: the site, paying the next stage's bonus.
    w.DriveInto(w.Get("ConstructionMissionBox"));
    ExpectCompassOn(w, w.Get("ConstructionMissionBoxEnd"), "BUILDING SITE", "material",
                    &w.Get("YardExitBrickYard"));
    EXPECT_EQ(w.Text("Readouts/Pays/Text"), "Delivery pays 500");
    w.DriveInto(w.Get("ConstructionMissionBoxEnd"));
    w.Park(Away(w), 0.0f);
    ExpectCompassOn(w, w.Get("WarehouseMissionBox"), "WAREHOUSE", "site delivered");

    // A quick delivery: its drop-off, with the clock under the compass.
    w.DriveInto(w.Get("QuickDeliveryQuestionBoxes"));
    w.Get("QuickDeliveryPanel").FindChild("Box/Accept")->GetComponent<Button>()->onClick.Invoke();
    w.Park(Away(w), 45.0f);
    ExpectCompassOn(w, w.Get("quickDeliveryEndObject"), "QUICK DROP-OFF", "quick delivery");
    EXPECT_TRUE(w.Get("CountDownQuickDelivery").activeInHierarchy());
    EXPECT_EQ(w.Text("Readouts/Pays/Text"), "Delivery pays 1100 in time");

    // Low fuel comes first: the nearest station, whatever else is due.
    FuelTimer& fuel = *w.scene().FindObjectOfType<FuelTimer>();
    fuel.timeLeft = 0.2f * fuel.maxTime;
    w.Steps(1);
    GameObject* nearest = nullptr;
    for (GasStationBox* s : w.scene().FindObjectsOfType<GasStationBox>()) {
        auto far = [&](GameObject* o) {
            return glm::distance(o->transform().position(), w.truck().transform().position());
        };
        if (!nearest || far(&s->gameObject()) < far(nearest)) nearest = &s->gameObject();
    }
    ASSERT_NE(nearest, nullptr);
    ExpectCompassOn(w, *nearest, "GAS STATION", "low fuel");
    EXPECT_EQ(w.Text("Readouts/Pays/Text"), "Delivery pays 1100 in time");  // still the load's
}

TEST(OpenWorldWayfinding, EveryGainAndLossPopsUp) {
    OpenWorld w;
    // A coin pays truck 1's three.
    GameObject& coin = w.scene().FindObjectOfType<Coin>()->gameObject();
    w.DriveInto(coin, 0.0f, 3);
    EXPECT_EQ(w.Popups(), std::vector<std::string>{"+3"});

    // A crate lost while the load is worth something costs its value, and names it.
    w.DriveInto(w.Get("WarehouseMissionBox"), 0.0f, 60);
    ScoringSystem::levelScore = 40;
    GameObject* crate = w.Get("MissionCargo1").children()[0];
    crate->transform().setPosition(w.truck().transform().position() + glm::vec3(6.0f, 1.5f, 0));
    w.Steps(60);
    EXPECT_EQ(w.Popups().front(), "\u221230 Crate lost");
    // One lost while it is worth nothing is named and costs nothing.
    GameObject* second = w.Get("MissionCargo1").children()[1];
    ScoringSystem::levelScore = 0;
    second->transform().setPosition(w.truck().transform().position() + glm::vec3(-6.0f, 1.5f, 0));
    w.Steps(60);
    EXPECT_EQ(w.Popups().front(), "Crate lost");

    // The delivery, the stage bonus and the quick delivery.
    w.DriveInto(w.Get("MissionBoxEnd"));
    EXPECT_EQ(w.Popups().front(), "+1000 Delivery");
    w.Steps(200);  // the pop-ups run out
    EXPECT_TRUE(w.Popups().empty());
    w.DriveInto(w.Get("ConstructionMissionBox"));
    w.DriveInto(w.Get("ConstructionMissionBoxEnd"));
    EXPECT_EQ(w.Popups().front(), "+500 Stage bonus");
    w.DriveInto(w.Get("QuickDeliveryQuestionBoxes"));
    w.Get("QuickDeliveryPanel").FindChild("Box/Accept")->GetComponent<Button>()->onClick.Invoke();
    w.DriveInto(w.Get("quickDeliveryEndObject"));
    EXPECT_EQ(w.Popups().front(), "+1100 Quick delivery");
}

// Below zero the balance shows red and names the spill that took it there; the paid
// refill pops up as a loss.
TEST(OpenWorldWayfinding, ANegativeBalanceIsShownAsSuchAndNamesItsCause) {
    OpenWorld w;
    Text& gold = *w.Get("Readouts/Gold/Total/Text").GetComponent<Text>();
    const glm::vec4 normal = gold.color;
    FuelTimer& fuel = *w.scene().FindObjectOfType<FuelTimer>();
    TotalScoreOpenWorld::totalScoreOpenWorld = 100;
    w.Steps(1);
    fuel.RefillGas();
    w.Steps(1);
    EXPECT_EQ(w.Popups().front(), "\u2212100 Refill");
    EXPECT_FALSE(w.Get("Readouts/Gold/DebtNote/Text").activeSelf());

    w.DriveInto(w.Get("WarehouseMissionBox"), 0.0f, 60);
    ScoringSystem::levelScore = 10;  // a few coins' worth
    GameObject* barrelLoad = w.Get("MissionCargo1").children()[0];
    barrelLoad->transform().setPosition(w.truck().transform().position() + glm::vec3(6, 1.5f, 0));
    w.Steps(120);  // long enough for the counter's flash to ease off
    ASSERT_EQ(TotalScoreOpenWorld::totalScoreOpenWorld, -30);
    EXPECT_EQ(gold.text, "-30");
    EXPECT_GT(gold.color.r, 0.9f);
    EXPECT_LT(gold.color.g, 0.5f);
    EXPECT_NE(gold.color, normal);
    ASSERT_TRUE(w.Get("Readouts/Gold/DebtNote/Text").activeInHierarchy());
    EXPECT_EQ(w.Text("Readouts/Gold/DebtNote/Text"), "after \u221230 Crate lost");
}

// A first visit: the four hints in order, each gone once done, and none on the next visit.
TEST(OpenWorldWayfinding, TheFirstVisitTeachesInOrderAndOnlyOnce) {
    OpenWorld w;
    auto hint = [&] {
        GameObject& banner = w.Get("FirstVisitHint");
        return banner.activeInHierarchy() ? w.Text("FirstVisitHint/Words/Text") : "";
    };
    EXPECT_EQ(hint(), FirstVisitHints::Wording(0));
    Input& in = *w.t.engine().system<Input>();
    in.OnKey(Key::Up, true);
    for (int i = 0; i < 200 && hint() == FirstVisitHints::Wording(0); ++i) w.Steps(1);
    in.OnKey(Key::Up, false);
    EXPECT_EQ(hint(), FirstVisitHints::Wording(1));
    w.Park(Away(w), 0.0f);
    EXPECT_EQ(hint(), FirstVisitHints::Wording(1));  // not until a load is on board
    w.DriveInto(w.Get("WarehouseMissionBox"));
    EXPECT_EQ(hint(), FirstVisitHints::Wording(2));
    w.DriveInto(w.Get("MissionBoxEnd"));
    EXPECT_EQ(hint(), FirstVisitHints::Wording(3));
    w.Steps(9 * 50);
    EXPECT_EQ(hint(), "");
    EXPECT_EQ(w.t.prefs().GetInt(prefkeys::kOpenWorldHints), FirstVisitHints::kHints);

    w.t.engine().LoadScene("OpenWorld");
    w.Steps(2);
    EXPECT_EQ(w.scene().FindObjectOfType<FirstVisitHints>()->step(), FirstVisitHints::kHints);
    EXPECT_EQ(hint(), "");
}

// Skipping ends them for good; a visit left half way goes on where it stopped.
TEST(OpenWorldWayfinding, HintsAreSkippedForGoodAndResumeWhereTheyStopped) {
    {
        OpenWorld w;
        w.t.prefs().SetInt(prefkeys::kOpenWorldHints, 2);
        w.t.engine().LoadScene("OpenWorld");
        w.Steps(2);
        EXPECT_EQ(w.Text("FirstVisitHint/Words/Text"), FirstVisitHints::Wording(2));
        w.Get("FirstVisitHint/Skip").GetComponent<Button>()->onClick.Invoke();
        w.Steps(1);
        EXPECT_FALSE(w.Get("FirstVisitHint").activeInHierarchy());
        EXPECT_EQ(w.t.prefs().GetInt(prefkeys::kOpenWorldHints), FirstVisitHints::kHints);
    }
}

}  // namespace
}  // namespace gh
