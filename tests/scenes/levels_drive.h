#pragma once
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/input/virtual_axes.h"
#include "game/vehicle/car_controller.h"
#include "scenes/levels/level_desc.h"
#include "scenes/levels/level_route.h"
#include "scenes/pedal_thumb.h"

namespace gh {

/// A careful driver for a career level: holds the road's centre line by the steering axis
/// and its speed by the on-screen pedals, as a player's thumbs would, slowing down for the
/// obstacles.
class Autopilot {
public:
    Autopilot(const LevelDesc& desc, CarController& car) : route_(desc), car_(car) {}

    float cruiseMph = 22.0f;
    float carefulMph = 12.0f;

    /// Steering and pedals for the coming frame.
    void Drive() {
        const glm::vec3 at = car_.gameObject().transform().position();
        const glm::vec3 fwd = car_.gameObject().transform().forward();
        const float ahead = 6.0f + 0.3f * std::abs(car_.CurrentSpeed());
        const glm::vec3 aim = route_.RoadPoint(at.z + ahead);
        const float want = std::atan2(aim.x - at.x, aim.z - at.z);
        const float have = std::atan2(fwd.x, fwd.z);
        const float error = std::remainder(want - have, 6.2831853f);
        VirtualInput::Primary(car_.engine()).Set("Horizontal", this, std::clamp(error * 2.5f, -1.0f, 1.0f));
        const float limit = NearObstacle(at.z) ? carefulMph : cruiseMph;
        const float mph = car_.CurrentSpeed();
        Pedals(mph < limit ? 1 : mph > limit + 3.0f ? -1 : 0);
    }
    /// Lets go of everything.
    void Stop() {
        Pedals(0);
        VirtualInput::Primary(car_.engine()).Set("Horizontal", this, 0.0f);
    }
    const LevelRoute& route() const { return route_; }

private:
    bool NearObstacle(float z) const {
        for (const LevelFeature& f : route_.desc().features)
            if (z > f.start - 18.0f && z < f.start + f.length + 4.0f) return true;
        return false;
    }
    void Pedals(int want) { thumb_.Press(want); }

    LevelRoute route_;
    CarController& car_;
    PedalThumb thumb_;
};

}  // namespace gh
