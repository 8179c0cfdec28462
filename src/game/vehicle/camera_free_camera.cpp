/*
 * Flies a camera from keyboard and pointer input. Each Update eases Velocity towards the held
 * keys, moves the transform by it and turns it by the pointer, then sets the cursor state and the
 * main camera's field of view. Without an Input system it does nothing.
 */
#include "game/vehicle/camera_free_camera.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/vehicle/camera_math.h"

namespace gh {

void FreeCamera::Update() {
    Input* input = engine().system<Input>();
    if (!input) return;
    // Scaled frame time: while paused the velocity holds, but movement and turning
    // below are per frame and carry on.
    const float step = MoveAccelerationSpeed * time().deltaTime;
    Velocity.z = MoveTowards(Velocity.z, input->GetAxis("Vertical") * MoveSpeed, step);
    Velocity.x = MoveTowards(Velocity.x, input->GetAxis("Horizontal") * MoveSpeed, step);
    // E wins when both keys are held.
    const float lift = input->GetKey(Key::E) ? 1.0f : input->GetKey(Key::Q) ? -1.0f : 0.0f;
    Velocity.y = MoveTowards(Velocity.y, lift * MoveSpeed * 0.3f, step);

    Transform& t = transform();
    t.setPosition(t.position() + t.rotation() * Velocity);
    t.rotate({-1, 0, 0}, input->GetAxis("Mouse Y") * RotateSpeed);
    t.rotate({0, 1, 0}, input->GetAxis("Mouse X") * RotateSpeed);
    // Pitch and yaw turns made one after the other can build up roll; zeroing it keeps the horizon
    // level.
    glm::vec3 euler = t.eulerAngles();
    euler.z = 0.0f;
    t.setEulerAngles(euler);

    const bool freePointer = input->GetKey(Key::LeftAlt);
    input->cursorVisible = freePointer;
    input->cursorLocked = !freePointer;

    // The zoom goes to the main camera, whichever object this component sits on.
    if (Camera* cam = Camera::main(engine()))
        cam->fieldOfView =
            std::clamp(cam->fieldOfView + input->scrollDelta().y, kMinFieldOfView, kMaxFieldOfView);
}

}  // namespace gh
