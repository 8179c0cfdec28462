#pragma once

namespace gh {

/// How a key-driven axis moves towards its target (units per second).
struct AxisSettings {
    float sensitivity = 3.0f;  ///< towards a held key
    float gravity = 3.0f;      ///< back to 0 when released
    float dead = 0.001f;       ///< below this the stick reads 0
    bool snap = true;          ///< jumps to 0 when the opposite key is pressed
};

}  // namespace gh
