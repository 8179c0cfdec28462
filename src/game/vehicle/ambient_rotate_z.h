#pragma once
#include "game/vehicle/ambient_spinner.h"

namespace gh {

/// Spins about its own z axis by `speed` degrees per frame.
class RotateZ final : public Spinner {
public:
    RotateZ() : Spinner({0, 0, 1}, false) {}
    const char* typeName() const override { return "RotateZ"; }
};

}  // namespace gh
