#pragma once
#include "game/vehicle/ambient_texture_scroller.h"

namespace gh {

/// Scrolls its texture horizontally: offset (t × speed, 0).
class ScrollHorizontal final : public TextureScroller {
public:
    ScrollHorizontal() : TextureScroller({1.0f, 0.0f}) {}
    const char* typeName() const override { return "ScrollHorizontal"; }
};

}  // namespace gh
