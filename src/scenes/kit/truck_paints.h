#pragma once

#include "engine/render/material.h"

namespace gh {

struct TruckVisual;

/// The paint of truck `number` (1..14), one material for the whole run: the garage's colour
/// picker sets its colour, and the truck wears it in every scene. It starts in the truck
/// table's colour. Safe to ask for from a scene-building worker thread.
MaterialPtr SharedTruckPaint(int number);

/// Dresses a dressed truck's painted body in its shared paint instead of its own.
void WearSharedPaint(TruckVisual& visual, int number);

}  // namespace gh
