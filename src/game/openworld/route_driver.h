#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace gh {

class CarController;

/// Drives the active truck along a route the way a player would: it holds and lets go of
/// the "Forward" and "Backward" pedals and sets the "Horizontal" steering axis. It steers
/// for a point ahead on the route, slows before bends so the load stays on, and backs up
/// when the truck is stuck. Used by the scripted-drive test and the long-run benchmark.
class RouteDriver final : public Component {
public:
    /// Ground-plane points (x, world z) in driving order, a couple of metres apart.
    std::vector<glm::vec2> route;
    float cruiseMps = 20.0f;    ///< top speed on straights (the cap is 50 mph, 22.4 m/s)
    float lateralAccel = 2.0f;  ///< m/s² allowed in bends
    float brakeDecel = 2.5f;    ///< m/s² planned for slowing before a bend
    float arriveRadius = 3.0f;  ///< done within this of the last point
    float wheelbase = 3.0f;     ///< m, for the radius the truck turns at with the wheels as set

    /// Starts over on a new route from its first point.
    void Follow(std::vector<glm::vec2> points);
    bool done() const { return done_; }
    /// Index of the route point the truck is at.
    size_t progress() const { return index_; }

    void Update() override;
    void OnDisable() override;
    const char* typeName() const override { return "RouteDriver"; }

private:
    enum class Pedal { None, Forward, Backward };
    void Press(Pedal pedal);
    void Steer(float value);
    float SpeedLimitAhead(float speed) const;
    bool PastTheEnd(glm::vec2 pos) const;
    CarController* Car();

    std::vector<float> bend_;  // the speed each route point's bend allows, m/s
    Ref<CarController> car_;
    size_t index_ = 0;
    bool done_ = false;
    Pedal held_ = Pedal::None;
    float stuckFor_ = 0.0f;
    float reverseFor_ = 0.0f;
};

}  // namespace gh
