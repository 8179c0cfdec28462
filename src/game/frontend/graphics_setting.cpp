/*
 * Sets the quality level and the shadow switch together, so they cannot disagree.
 */
#include "game/frontend/graphics_setting.h"

#include "engine/core/engine.h"

namespace gh {

void ApplyGraphicsSetting(Engine& engine, int setting) {
    if (setting != 0 && setting != 1) return;
    engine.quality.level = setting;
    engine.quality.shadows = setting == 1;
}

}  // namespace gh
