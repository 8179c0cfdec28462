#pragma once
#include "engine/core/image_data.h"

namespace gh {

/// Pictures for the on-screen controls, drawn in code (white on transparent, tinted by the
/// Image colour).
struct ControlSprites {
    /// A wheel rim with three spokes and a hub, `size` pixels square.
    static ImagePtr Wheel(int size = 256);
    /// A rounded pad with an arrow pointing left (`dir` -1) or right (+1).
    static ImagePtr Arrow(int dir, int size = 128);
};

}  // namespace gh
