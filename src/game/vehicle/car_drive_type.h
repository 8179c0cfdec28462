#pragma once

namespace gh {

/// Which wheels get drive torque and traction control.
enum class CarDriveType { FrontWheelDrive = 0, RearWheelDrive = 1, FourWheelDrive = 2 };

/// Unit in which the top speed caps the speed.
enum class SpeedType { MPH = 0, KPH = 1 };

}  // namespace gh
