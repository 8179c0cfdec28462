/*
 * Chooses one goal per refresh and measures the way to it on the ground plane. Refresh settles the
 * truck first, since its position feeds the station search, the yard test and the distance. It
 * then picks a delivery, lets low fuel override it, and derives the waypoint and finally the
 * bearing, which needs the heading worked out just before. The getters hand out what the last
 * Refresh stored.
 */
#include "game/openworld/goal_tracker.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "game/openworld/fuel_timer.h"
#include "game/openworld/gas_station_box.h"
#include "game/openworld/quick_delivery.h"

namespace gh {

namespace {

bool Showing(const ObjectRef& o) {
    GameObject* g = o.get();
    return g && g->activeInHierarchy();
}

// Brings an angle into (-180, 180]. fmod leaves it within one turn of zero, so a single correction
// is enough: 270 becomes -90, and -180 becomes 180.
float Wrap(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}

}  // namespace

// x goes before z in atan2, so +z gives 0 and +x gives 90; height plays no part.
float GoalTracker::HeadingOf(glm::vec3 d) {
    return Wrap(glm::degrees(std::atan2(d.x, d.z)));
}

// Skips hidden stations and returns null when none shows; of two equally near, the earlier in the
// list wins.
GameObject* GoalTracker::NearestStation(const glm::vec3& from) const {
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const ObjectRef& s : gasStations) {
        if (!Showing(s)) continue;
        const glm::vec3 d = s.get()->transform().position() - from;
        const float distance = glm::length(glm::vec2(d.x, d.z));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = s.get();
        }
    }
    return best;
}

GameObject* GoalTracker::WayOutOfYard(const glm::vec3& at, GameObject& goal) const {
    const auto within = [](const glm::vec3& p, const Yard& y) {
        return glm::length(glm::vec2(p.x - y.centre.x, p.z - y.centre.z)) < y.radius;
    };
    for (const Yard& y : yards)
        if (GameObject* exit = y.exit.get())
            if (within(at, y) && !within(goal.transform().position(), y)) return exit;
    return &goal;
}

void GoalTracker::Refresh() {
    GameObject* truck = truck_.get();
    // The previous truck is kept while it stays active; otherwise the first active one in the list
    // takes over.
    if (!truck || !truck->activeInHierarchy()) {
        truck = nullptr;
        for (const ObjectRef& t : trucks)
            if (Showing(t)) {
                truck = t.get();
                break;
            }
        truck_ = truck;
    }
    const glm::vec3 at = truck ? truck->transform().position() : transform().position();

    // A pick-up hides itself while its load is on board, so a drop-off that shows while its
    // pick-up is hidden is the one due; a quick delivery runs against the clock, so it comes
    // first. Low fuel comes before all of them: an empty tank stops everything.
    kind_ = GoalKind::None;
    GameObject* goal = nullptr;
    const int route = QuickDelivery::num;
    // The range check must come before the indexing: routes count from 1, so route 5 reads slot 4.
    if (QuickDelivery::startTime && route >= 1 && route <= 5 && Showing(quickDropOffs[route - 1])) {
        kind_ = GoalKind::QuickDropOff;
        goal = quickDropOffs[route - 1].get();
    } else if (Showing(siteDropOff) && !Showing(brickYard)) {
        kind_ = GoalKind::SiteDropOff;
        goal = siteDropOff.get();
    } else if (Showing(cargoDropOff) && !Showing(warehouse)) {
        kind_ = GoalKind::CargoDropOff;
        goal = cargoDropOff.get();
    } else if (Showing(warehouse)) {
        kind_ = GoalKind::Warehouse;
        goal = warehouse.get();
    }
    // Stored before the fuel check, so due() still names the delivery while kind() says
    // GasStation.
    due_ = kind_;
    const FuelTimer* tank = fuel.get();
    const bool lowFuel =
        tank && tank->timeLeft <= tank->maxTime * kLowFuelShare && !GasStationBox::charging;
    // With no station showing, the delivery stays the goal even on low fuel.
    if (GameObject* station = lowFuel ? NearestStation(at) : nullptr) {
        kind_ = GoalKind::GasStation;
        goal = station;
    }
    goal_ = goal;
    waypoint_ = goal ? WayOutOfYard(at, *goal) : nullptr;

    if (truck) {
        const glm::vec3 forward = truck->transform().rotation() * glm::vec3(0, 0, 1);
        heading_ = HeadingOf(forward);
    }
    if (goal) {
        const glm::vec3 d = goal->transform().position() - at;
        distance_ = glm::length(glm::vec2(d.x, d.z));
        // The bearing aims at the waypoint, while the distance above runs to the goal. With
        // heading 170 and the waypoint at -170, the difference of -340 wraps to 20, a slight right
        // turn.
        bearing_ = Wrap(HeadingOf(waypoint_.get()->transform().position() - at) - heading_);
    } else {
        distance_ = 0.0f;
        bearing_ = 0.0f;
    }
}

void GoalTracker::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireNumbered(missing, trucks, "truck1", "truck");
    RequireRef(missing, "warehouse", warehouse);
    RequireRef(missing, "cargoDropOff", cargoDropOff);
    RequireRef(missing, "brickYard", brickYard);
    RequireRef(missing, "siteDropOff", siteDropOff);
    RequireNumbered(missing, quickDropOffs, "quickDropOff1", "quickDropOff");
    if (gasStations.empty()) missing.emplace_back("gasStations");
    RequireRef(missing, "fuel", fuel);
}

}  // namespace gh
