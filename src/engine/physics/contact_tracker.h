#pragma once
// Trigger and contact pairs: collected after the solver, diffed step by step, and
// dispatched to game code once Bullet is done. Internal.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/ref.h"

namespace gh {
class Collider;
class GameObject;
}  // namespace gh

namespace gh::detail {

struct WorldImpl;
struct ColliderRecord;

class ContactTracker {
public:
    /// Reads every manifold with at least one point into this step's pair set.
    void Collect(WorldImpl& world);
    /// Fires trigger exits, trigger enters, then collision begins, each in pair order.
    void Dispatch();
    /// Forgets every pair (the world is going away).
    void Clear();

private:
    struct Pair {
        uint64_t idA = 0, idB = 0;  // idA < idB
        Ref<Collider> a, b;
        bool trigger = false;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};  // from b towards a
        glm::vec3 relVel{0.0f};  // a minus b
        float impulse = 0.0f;
        float depth = 0.0f;  // most negative distance seen
        bool operator<(const Pair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
        bool sameKey(const Pair& o) const { return idA == o.idA && idB == o.idB; }
    };
    void AddPoint(WorldImpl& world, ColliderRecord* ra, ColliderRecord* rb, const glm::vec3& pa,
                  const glm::vec3& pb, const glm::vec3& normalOnB, float distance, float impulse);
    static bool Live(const Ref<Collider>& c, uint64_t id);
    static void SendTrigger(Collider& receiver, Collider& other, bool enter);
    static void SendCollision(const Pair& p, Collider& self, Collider& other, bool toA);

    std::vector<Pair> current_;
    std::vector<Pair> previous_;
};

}  // namespace gh::detail
