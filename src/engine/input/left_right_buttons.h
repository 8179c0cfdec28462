#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/axis_button.h"

namespace gh {

class Scene;
class GameObject;

/// A pair of touch buttons for the steering axis: "Left" writes -1 and "Right" +1 while
/// held (both held: 0). Sits on the parent of the two buttons; the scene shows or hides
/// the parent as a whole.
class LeftRightButtons : public Component {
public:
    Ref<AxisButton> left;
    Ref<AxisButton> right;
    const char* typeName() const override { return "LeftRightButtons"; }
};

/// Builds the pair under `parent` (a Canvas or a panel): a "LeftRightButtons" object with
/// children "Left" and "Right", each an Image (`buttonSize` reference units, anchored at the
/// bottom left, `gap` apart) with an AxisButton and a Button for the pressed look.
GameObject& CreateLeftRightButtons(Scene& scene, GameObject& parent, float buttonSize = 150.0f,
                                   float gap = 40.0f);

/// Builds a steering wheel under `parent`: a "SteeringWheel" object anchored at the bottom
/// left, `diameter` reference units, with an Image (a generated wheel picture) and a
/// SteeringWheel.
GameObject& CreateSteeringWheel(Scene& scene, GameObject& parent, float diameter = 280.0f);

}  // namespace gh
