#pragma once
#include "game/vehicle/pedal_button.h"

namespace gh {

/// The "Forward" pedal: holding it drives the registered truck forwards.
class ForwardButton : public PedalButton<ForwardButton> {
public:
    void OnPointerDown(const PointerEvent& e) override;
};

}  // namespace gh
