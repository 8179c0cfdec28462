/*
 * Switches between three cameras by passing each choice, the one made in Start included, through
 * Show, which sets all six slots every time and so needs no record of the current view.
 */
#include "game/vehicle/camera_change_cameras.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace gh {

void ChangeCameras::Start() {
    Show(1);
}
void ChangeCameras::SetCamera1() {
    Show(1);
}
void ChangeCameras::SetCamera2() {
    Show(2);
}
void ChangeCameras::SetCamera3() {
    Show(3);
}

void ChangeCameras::Show(int which) {
    // Fixed order, camera before its button: what the objects' own enable callbacks see.
    const Ref<GameObject>* slots[] = {&camera1,       &camera1Button, &camera2,
                                      &camera2Button, &camera3,       &camera3Button};
    // Slots pair up by number: i / 2 + 1 is 1 for slots 0 and 1, 2 for 2 and 3, 3 for 4 and 5. An
    // unset slot is logged and the rest still switch.
    for (int i = 0; i < 6; ++i) {
        if (GameObject* o = slots[i]->get())
            o->SetActive(i / 2 + 1 == which);
        else
            Log::Warn(describe() + ": camera or camera button " + std::to_string(i / 2 + 1) +
                      " is not set");
    }
}

void ChangeCameras::ListOperations(OperationList& ops) {
    ops.add("SetCamera1", &ChangeCameras::SetCamera1);
    ops.add("SetCamera2", &ChangeCameras::SetCamera2);
    ops.add("SetCamera3", &ChangeCameras::SetCamera3);
}

}  // namespace gh
