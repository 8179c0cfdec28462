#include "game/vehicle/car_user_control.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/virtual_axes.h"
#include "game/vehicle/back_button.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/forward_button.h"

namespace gh {

void CarUserControl::Awake() {
    m_Car = gameObject().GetComponent<CarController>();
}

void CarUserControl::Start() {
    if (GameObject* back = engine().Find("Backward")) backButton = back->GetComponent<BackButton>();
    if (GameObject* fwd = engine().Find("Forward"))
        forwardButton = fwd->GetComponent<ForwardButton>();
    if (ForwardButton* f = ForwardButton::instance.get())
        f->SetPlayer(gameObject());
    else
        Log::Warn(describe() + ": no ForwardButton registered; the truck cannot drive forwards");
    if (BackButton* b = BackButton::instance.get())
        b->SetPlayer(gameObject());
    else
        Log::Warn(describe() + ": no BackButton registered; the truck cannot brake or reverse");
}

void CarUserControl::FixedUpdate() {
    CarController* car = m_Car.get();
    if (!car) return;
    const float steering = VirtualInput::Primary(engine()).Get("Horizontal");
    const float pedal = PedalShown(input) ? static_cast<float>(input) : 0.0f;
    // One value for both pedals: Move's clamping keeps the positive part as the
    // accelerator and the negative part as the back pedal.
    car->Move(steering, pedal, pedal, 0.0f);
}

// A pedal hidden under a finger, a key or a pad button that still holds it (the fuel gauge
// swaps in inert look-alikes when the tank runs dry) drives nothing until it shows again.
// A scene without pedal buttons drives from the pedal state alone.
bool CarUserControl::PedalShown(int pedal) const {
    const GameObject* button = nullptr;
    if (pedal > 0 && forwardButton) button = &forwardButton->gameObject();
    if (pedal < 0 && backButton) button = &backButton->gameObject();
    return !button || button->activeInHierarchy();
}

void CarUserControl::ListOperations(OperationList& ops) {
    ops.add("Forward", &CarUserControl::Forward);
    ops.add("Backward", &CarUserControl::Backward);
    ops.add("PointerUp", &CarUserControl::PointerUp);
}

}  // namespace gh
