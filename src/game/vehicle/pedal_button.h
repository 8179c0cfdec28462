#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handlers.h"

namespace gh {

class CarUserControl;

/// What the two pedals share: one registered button of each kind, bound at scene start
/// to the truck it drives. A release of either pedal stops the truck.
template <class Self>
class PedalButton : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    /// The registered button of this kind; reads null once its scene is gone.
    static inline Ref<Self> instance;
    static void ResetStatics() { instance = nullptr; }

    /// The driver input of the truck this button drives.
    Ref<CarUserControl> car;

    /// Registers this button unless a live one of its kind already is: the buttons of
    /// an unloaded scene read null, so a new scene's buttons take over.
    void Awake() override {
        if (!instance) instance = static_cast<Self*>(this);
    }
    /// Binds the button to the CarUserControl of `player`, a truck's object.
    void SetPlayer(GameObject& player) { car = player.GetComponent<CarUserControl>(); }
    void OnPointerUp(const PointerEvent& e) override;
};

}  // namespace gh
