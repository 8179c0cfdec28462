#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace gh {

class Collider;

/// The trucks inside one trigger volume, counted by truck rather than by collider. The
/// physics layer reports each collider pair, so a truck built of several colliders tagged
/// "Player" would otherwise arrive (and be paid) once per collider. A truck arrives when
/// its first collider comes in and leaves when its last one goes out.
class TruckPresence {
public:
    /// A collider came in; true when it is tagged "Player" and its truck was not inside.
    bool Enter(Collider& other);
    /// A collider went out; true when it was the last one of its truck inside.
    bool Exit(Collider& other);
    /// The volume was switched off: its pairs are gone, and no exit will come for them.
    void Clear() { inside_.clear(); }

private:
    struct Inside {
        Ref<Collider> collider;
        Ref<GameObject> truck;
    };
    static GameObject& TruckOf(Collider& collider);
    bool Holds(const GameObject& truck) const;
    // Colliders switched off or destroyed while inside leave without an exit.
    void Prune();

    std::vector<Inside> inside_;
};

}  // namespace gh
