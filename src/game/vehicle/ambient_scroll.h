#pragma once
#include "game/vehicle/ambient_texture_scroller.h"

namespace gh {

/// Scrolls its texture vertically: offset (0, t × speed).
class Scroll final : public TextureScroller {
public:
    Scroll() : TextureScroller({0.0f, 1.0f}) {}
    const char* typeName() const override { return "Scroll"; }
};

}  // namespace gh
