#pragma once
#include "game/vehicle/ambient_spinner.h"

namespace gh {

/// Spins about its own y axis by `speed` degrees per second of game clock.
class RotateY final : public Spinner {
public:
    RotateY() : Spinner({0, 1, 0}, true) {}
    const char* typeName() const override { return "RotateY"; }
};

}  // namespace gh
