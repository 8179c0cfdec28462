#pragma once
#include "engine/ui/graphic.h"

namespace gh {

/// A coloured rectangle, optionally textured and partly filled (gauges, progress bars).
class Image : public Graphic {
public:
    ImagePtr sprite;  ///< null: plain colour
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;  ///< 0..1
    int fillOrigin = 0;  ///< horizontal: 0 left, 1 right; radial: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
    float cornerRadius = 0.0f;  ///< reference units

    void Emit(const UiEmitContext& ctx, UiDrawList& out) override;
    const char* typeName() const override { return "Image"; }
};

}  // namespace gh
