#pragma once
// Bullet shapes for colliders. Internal.
#include "engine/physics/records.h"

namespace gh {
class Collider;
}

namespace gh::detail {

/// Builds the shape of `c` at its object's current world scale. A collider whose settings
/// make no shape (an empty hull, a heightfield without samples) gets none and a warning.
BuiltShape BuildShape(const Collider& c);

}  // namespace gh::detail
