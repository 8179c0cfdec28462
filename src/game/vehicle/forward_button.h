#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace gh {

class CarUserControl;

/// The "Forward" pedal: holding it drives the registered truck forwards.
class ForwardButton : public Component {
public:
    /// The registered button; reads null once its scene is gone.
    static Ref<ForwardButton> instance;
    static void ResetStatics();

    /// The driver input of the truck this button drives.
    Ref<CarUserControl> car;

    void Awake() override;
    /// Binds the button to the CarUserControl of `player`, a truck's object.
    void SetPlayer(GameObject& player);
    void OnPointerDown();
    void OnPointerUp();
};

}  // namespace gh
