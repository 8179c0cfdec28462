/*
 * Replaces each drive value that is still zero with its menu default, independently of the other.
 */
#include "game/frontend/drive_defaults.h"

#include "game/vehicle/car_controller.h"

namespace gh {

void EnsureDriveValues() {
    if (CarController::UpgradeTorque == 0) CarController::UpgradeTorque = kMenuDriveTorque;
    if (CarController::Viteza == 0) CarController::Viteza = kMenuTopSpeed;
}

}  // namespace gh
