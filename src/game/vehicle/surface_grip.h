#pragma once
#include "engine/core/component.h"

namespace gh {

/// Marks a ground collider's object as slippery or grippy for the trucks' tyres (mud,
/// ice). Ground without one has grip 1.
class SurfaceGrip : public Component {
public:
    float grip = 1.0f;  ///< multiplies the tyre friction of a wheel standing here
};

}  // namespace gh
