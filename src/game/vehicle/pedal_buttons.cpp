/*
 * Passes pedal presses and releases to the bound truck's CarUserControl; a button without one
 * ignores them.
 */
#include "game/process_state.h"
#include "game/vehicle/back_button.h"
#include "game/vehicle/car_user_control.h"
#include "game/vehicle/forward_button.h"

namespace gh {

template <class Self>
void PedalButton<Self>::OnPointerUp(const PointerEvent&) {
    if (CarUserControl* c = car.get()) c->PointerUp();
}
// OnPointerUp is defined here rather than in the header, so each kind of button needs its
// instantiation here to link.
template class PedalButton<ForwardButton>;
template class PedalButton<BackButton>;

void ForwardButton::OnPointerDown(const PointerEvent&) {
    if (CarUserControl* c = car.get()) c->Forward();
}

void BackButton::OnPointerDown(const PointerEvent&) {
    if (CarUserControl* c = car.get()) c->Backward();
}

namespace {
// Initialising this constant registers the reset, so nothing has to call it.
const bool registered = RegisterStaticReset([] {
    ForwardButton::ResetStatics();
    BackButton::ResetStatics();
});
}  // namespace

}  // namespace gh
