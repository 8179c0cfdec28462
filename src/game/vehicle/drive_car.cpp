/*
 * Slides the object along z and turns it about y from the secondary axes, scaling both by frame
 * time so speed ignores frame rate.
 */
#include "game/vehicle/drive_car.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/virtual_axes.h"

namespace gh {

void DriveCar::Update() {
    const float dt = time().deltaTime;
    const VirtualAxes& axes = VirtualInput::Secondary(engine());
    transform().translate(glm::vec3(0.0f, 0.0f, axes.Get("Vertical") * speed * dt));
    transform().rotate(glm::vec3(0.0f, 1.0f, 0.0f), axes.Get("Horizontal") * rotationSpeed * dt);
}

}  // namespace gh
