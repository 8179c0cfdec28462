#pragma once
#include "game/vehicle/ambient_spinner.h"

namespace gh {

/// Spins about its own x axis by `speed` degrees per frame.
class RotateX final : public Spinner {
public:
    RotateX() : Spinner({1, 0, 0}, false) {}
    const char* typeName() const override { return "RotateX"; }
};

}  // namespace gh
