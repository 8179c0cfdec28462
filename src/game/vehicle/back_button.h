#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace gh {

class CarUserControl;

/// The "Backward" pedal: brakes while the truck rolls forwards, else reverses.
class BackButton : public Component {
public:
    /// The registered button; reads null once its scene is gone.
    static Ref<BackButton> instance;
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
