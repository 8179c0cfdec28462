#pragma once
#include "engine/core/component.h"

namespace gh {

/// The boost pickup and bar. For now only the flag the drive model reads every frame.
class Boost : public Component {
public:
    /// True while a boost runs; the drive model raises its top speed from 50 to 240.
    static bool boosted;

    /// Back to the value at process start.
    static void ResetStatics();
};

}  // namespace gh
