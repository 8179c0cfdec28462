#include "game/vehicle/ambient_directional_arrow.h"

#include "engine/core/game_object.h"
#include "game/vehicle/camera_math.h"

namespace gh {

void DirectionalArrow::Update() {
    // The mission's drop-off point may be gone between deliveries: then hold the last aim.
    GameObject* t = target.get();
    if (!t) return;
    Transform& self = transform();
    self.setRotation(
        LookRotation(t->transform().position() - self.position(), {0, 1, 0}, self.rotation()));
}

}  // namespace gh
