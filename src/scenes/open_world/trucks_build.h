#pragma once
#include <functional>
#include <array>
#include <glm/glm.hpp>

namespace gh {
class GameObject;
class Scene;
}  // namespace gh

namespace gh::ow {

constexpr int kTrucks = 14;
using TruckArray = std::array<GameObject*, kTrucks>;

/// The fourteen trucks and what rides on each: the three guide arrows over the cab, the
/// quick-delivery barrels on the bed, and the bed's boards.
struct TruckSet {
    TruckArray trucks{};
    TruckArray missionArrows{};
    TruckArray downTownArrows{};
    TruckArray quickArrows{};
    TruckArray barrels{};
    /// The collider object that alone reports the truck to trigger volumes (see .cpp).
    TruckArray chassis{};
};

/// Every truck at `start` facing `headingDeg`; truck 1 active, the others inactive (the
/// open-world controller switches to the chosen one when the scene starts).
TruckSet BuildTrucks(Scene& scene, const glm::vec3& start, float headingDeg,
                     const std::function<bool(const glm::vec3&)>& dusty);

}  // namespace gh::ow
