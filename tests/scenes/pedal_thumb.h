#pragma once
#include "engine/ui/pointer_handlers.h"
#include "game/vehicle/back_button.h"
#include "game/vehicle/forward_button.h"

namespace gh {

/// A thumb on the on-screen pedals, on one pedal at a time: 1 the accelerator, -1 the back
/// pedal, 0 neither. It lets go of one before it presses the other, as a finger does.
class PedalThumb {
public:
    void Press(int want) {
        if (want == held_) return;
        const PointerEvent finger;
        if (held_ == 1) ForwardButton::instance->OnPointerUp(finger);
        if (held_ == -1) BackButton::instance->OnPointerUp(finger);
        if (want == 1) ForwardButton::instance->OnPointerDown(finger);
        if (want == -1) BackButton::instance->OnPointerDown(finger);
        held_ = want;
    }

private:
    int held_ = 0;
};

}  // namespace gh
