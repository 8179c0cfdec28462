#pragma once

namespace gh {

class Engine;

/// Puts the engine's quality at the graphics setting (0 low, no shadows; 1 high, hard
/// shadows); any other value changes nothing.
void ApplyGraphicsSetting(Engine& engine, int setting);

}  // namespace gh
