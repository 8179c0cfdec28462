#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace gh {

class CarController;
class ForwardButton;
class BackButton;

/// The driver input of a truck: holds the pedal state the buttons set and hands it,
/// with the "Horizontal" axis, to the drive model every physics step.
class CarUserControl : public Component {
public:
    /// Pedal state: 1 forward, -1 backward, 0 none.
    int input = 0;
    Ref<ForwardButton> forwardButton;
    Ref<BackButton> backButton;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void ListOperations(OperationList& ops) override;

    void Forward() { input = 1; }
    void Backward() { input = -1; }
    void PointerUp() { input = 0; }

    CarController* car() const { return m_Car.get(); }

private:
    bool PedalShown(int pedal) const;

    Ref<CarController> m_Car;
};

}  // namespace gh
