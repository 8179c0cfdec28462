/*
 * Keeps one entry per collider inside, along with its truck, and works out arrivals and departures
 * by asking whether another entry names the same truck. Dead entries are pruned before that
 * question, so a switched-off collider cannot keep its truck inside.
 */
#include "game/openworld/truck_presence.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace gh {

GameObject& TruckPresence::TruckOf(Collider& collider) {
    // Colliders on one rigid body resolve to the same object, which is what groups them into one
    // truck.
    RigidBody* body = collider.attachedRigidbody();
    return body ? body->gameObject() : collider.gameObject();
}

bool TruckPresence::Holds(const GameObject& truck) const {
    return std::any_of(inside_.begin(), inside_.end(),
                       [&](const Inside& i) { return i.truck.get() == &truck; });
}

void TruckPresence::Prune() {
    std::erase_if(inside_, [](const Inside& i) {
        Collider* c = i.collider.get();
        return !c || !c->isActiveAndEnabled();
    });
}

bool TruckPresence::Enter(Collider& other) {
    if (other.gameObject().tag != "Player") return false;
    Prune();
    GameObject& truck = TruckOf(other);
    // Asked before the new entry goes in, or the truck would find itself. For a truck of two
    // colliders, Enter gives true then false, and Exit gives false then true.
    bool arrived = !Holds(truck);
    inside_.push_back({&other, &truck});
    return arrived;
}

bool TruckPresence::Exit(Collider& other) {
    if (other.gameObject().tag != "Player") return false;
    auto it = std::find_if(inside_.begin(), inside_.end(),
                           [&](const Inside& i) { return i.collider.get() == &other; });
    // A collider already pruned or cleared has no entry, so its late exit is not reported as a
    // departure.
    if (it == inside_.end()) return false;
    GameObject* truck = it->truck.get();
    inside_.erase(it);
    Prune();
    return !truck || !Holds(*truck);
}

}  // namespace gh
