#pragma once
#include "game/vehicle/pedal_button.h"

namespace gh {

/// The "Backward" pedal: brakes while the truck rolls forwards, else reverses.
class BackButton : public PedalButton<BackButton> {
public:
    void OnPointerDown(const PointerEvent& e) override;
};

}  // namespace gh
