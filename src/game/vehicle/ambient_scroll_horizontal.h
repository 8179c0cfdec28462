#pragma once
#include "game/vehicle/ambient_texture_scroller.h"

namespace gh {

/// Scrolls its texture horizontally: offset (t × speed, 0).
class ScroolHoriz final : public TextureScroller {
public:
    ScroolHoriz() : TextureScroller({1.0f, 0.0f}) {}
    const char* typeName() const override { return "ScroolHoriz"; }
};

}  // namespace gh
