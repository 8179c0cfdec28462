#pragma once
#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/object_refs.h"
#include "game/reference_check.h"

namespace gh {

class FuelTimer;

/// What the player should drive to next.
enum class GoalKind {
    None,
    Warehouse,     ///< no load on board: pick one up
    CargoDropOff,  ///< a cargo load on board
    SiteDropOff,   ///< building material on board
    QuickDropOff,  ///< a quick delivery running
    GasStation,    ///< the tank running low: the nearest station
};
inline constexpr int kGoalKinds = 6;

/// Works out, every frame, the one place the player is due at and where it lies from the
/// truck being driven. The compass, the maps and the hints read it.
class GoalTracker final : public Component, public ReferenceChecked {
public:
    /// Share of a full tank below which the way leads to the nearest gas station first.
    static constexpr float kLowFuelShare = 0.25f;

    TruckObjects trucks;
    ObjectRef warehouse;
    ObjectRef cargoDropOff;
    ObjectRef brickYard;
    ObjectRef siteDropOff;
    std::array<ObjectRef, 5> quickDropOffs;
    std::vector<ObjectRef> gasStations;
    Ref<FuelTimer> fuel;
    /// A yard whose buildings stand between its middle and most goals: from inside it (within
    /// `radius` of `centre`) the way to a goal outside it leads through `exit` first.
    struct Yard {
        glm::vec3 centre{0.0f};
        float radius = 0.0f;
        ObjectRef exit;
    };
    std::vector<Yard> yards;

    void Start() override { Refresh(); }
    void Update() override { Refresh(); }
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "GoalTracker"; }

    /// Works the goal out again now (the displays call it when they need it fresh).
    void Refresh();

    GoalKind kind() const { return kind_; }
    /// The delivery the load on board is due at (Warehouse when there is none): the goal
    /// but for a detour to a gas station.
    GoalKind due() const { return due_; }
    GameObject* goal() const { return goal_.get(); }
    /// Where the guides point on the way to the goal: the goal, or the way out of the yard
    /// the truck is in.
    GameObject* waypoint() const { return waypoint_.get(); }
    /// The active truck; null when none is.
    GameObject* truck() const { return truck_.get(); }
    /// Straight-line metres over the ground from the truck to the goal.
    float distance() const { return distance_; }
    /// Degrees from the truck's heading to the waypoint, clockwise seen from above, -180..180.
    float bearing() const { return bearing_; }
    /// The truck's heading: degrees clockwise from north (+z) seen from above.
    float heading() const { return heading_; }

    /// Heading in degrees (0 = +z, clockwise seen from above) of a ground-plane direction.
    static float HeadingOf(glm::vec3 direction);

private:
    GameObject* NearestStation(const glm::vec3& from) const;
    /// The exit of the yard `at` is in when `goal` lies outside it, else the goal.
    GameObject* WayOutOfYard(const glm::vec3& at, GameObject& goal) const;

    GoalKind kind_ = GoalKind::None;
    GoalKind due_ = GoalKind::None;
    ObjectRef goal_;
    ObjectRef waypoint_;
    ObjectRef truck_;
    float distance_ = 0.0f;
    float bearing_ = 0.0f;
    float heading_ = 0.0f;
};

}  // namespace gh
