#pragma once
#include "engine/core/image_data.h"

namespace gh::ow {

struct WorldModel;

/// A picture of the whole open world seen from above, north (+z) at the top: the ground
/// shaded by height, the lake, the town's and the yards' pads, and every road with a dark
/// rim so it reads at a glance. `size` pixels square over [-kHalfSize, kHalfSize].
ImagePtr MapPicture(const WorldModel& world, int size);

}  // namespace gh::ow
