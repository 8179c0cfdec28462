// ForwardButton and BackButton differ only in the pedal a press holds down.
#include "engine/core/game_object.h"
#include "game/process_state.h"
#include "game/vehicle/back_button.h"
#include "game/vehicle/car_user_control.h"
#include "game/vehicle/forward_button.h"

namespace gh {

Ref<ForwardButton> ForwardButton::instance;
Ref<BackButton> BackButton::instance;

void ForwardButton::ResetStatics() { instance = nullptr; }
void BackButton::ResetStatics() { instance = nullptr; }

namespace {
const bool registered = RegisterStaticReset([] {
    ForwardButton::ResetStatics();
    BackButton::ResetStatics();
});

// A button of a scene that was unloaded reads null through its Ref, so the new
// scene's button takes over; a live one keeps its place.
template <class Button>
void Register(Ref<Button>& slot, Button* self) {
    if (!slot) slot = self;
}
}  // namespace

void ForwardButton::Awake() { Register(instance, this); }
void BackButton::Awake() { Register(instance, this); }

void ForwardButton::SetPlayer(GameObject& player) { car = player.GetComponent<CarUserControl>(); }
void BackButton::SetPlayer(GameObject& player) { car = player.GetComponent<CarUserControl>(); }

void ForwardButton::OnPointerDown() {
    if (CarUserControl* c = car.get()) c->Forward();
}
void BackButton::OnPointerDown() {
    if (CarUserControl* c = car.get()) c->Backward();
}

void ForwardButton::OnPointerUp() {
    if (CarUserControl* c = car.get()) c->PointerUp();
}
void BackButton::OnPointerUp() {
    if (CarUserControl* c = car.get()) c->PointerUp();
}

}  // namespace gh
