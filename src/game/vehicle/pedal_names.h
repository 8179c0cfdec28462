#pragma once

namespace gh {

/// The names of the on-screen pedal objects: the HUD builds them so, and the keyboard and a
/// gamepad press them by these names.
inline constexpr const char* kForwardPedalName = "Forward";
inline constexpr const char* kBackwardPedalName = "Backward";

}  // namespace gh
