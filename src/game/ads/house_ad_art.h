#pragma once
#include "engine/core/image_data.h"

namespace gh {

struct TruckSpec;

/// A side-on picture of a truck of the catalogue for the house adverts: its chassis, cab,
/// windows and wheels to its table's proportions, in its own paint, on a soft shadow, facing
/// right; the rest of the picture is clear.
ImagePtr TruckPicture(const TruckSpec& truck, int width, int height);

}  // namespace gh
