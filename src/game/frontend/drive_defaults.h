#pragma once

namespace gh {

/// Engine torque and top speed (mph) every truck starts with; the menu sets them on entry.
inline constexpr int kMenuDriveTorque = 4800;
inline constexpr int kMenuTopSpeed = 50;

/// Gives the trucks the menu's drive values when no menu has run in this process (a driving
/// scene opened straight from the command line); values already set are kept.
void EnsureDriveValues();

}  // namespace gh
