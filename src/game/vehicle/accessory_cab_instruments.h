#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/reference_check.h"

namespace gh {

class CarController;
class GameObject;

/// The cab's instruments as the driver sees them: the steering wheel turns with the front
/// wheels' steering (three quarters of a turn each way), the speed dial's needle sweeps with
/// the speed. The inside of the cab is drawn only while the main camera sits in this truck's
/// cab; from outside nothing of it can be seen.
class CabInstruments final : public Component, public ReferenceChecked {
public:
    Ref<CarController> car;
    Ref<GameObject> truck;          ///< the truck's root, which the cab view follows
    Ref<GameObject> steeringWheel;  ///< turns about its own z axis
    Ref<GameObject> needle;         ///< turns about its own z axis (the dial faces -z)
    /// Objects whose renderers show only in the cab view (the dash, the wheel, the needle).
    std::vector<Ref<GameObject>> inside;
    float wheelTilt = 0.0f;         ///< radians the wheel leans back, about x
    float fullLockDegrees = 30.0f;  ///< the front wheels' steer angle at full lock
    float lockDegrees = 270.0f;     ///< steering-wheel turn, straight ahead to full lock
    float dialFullMph = 60.0f;      ///< the needle's stop
    float dialSweepDegrees = 270.0f;

    void LateUpdate() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "CabInstruments"; }

private:
    bool shown_ = true;
};

}  // namespace gh
