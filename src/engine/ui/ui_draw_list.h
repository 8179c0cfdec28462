#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/image_data.h"

namespace gh {

/// How an image is partly filled (progress bars, gauges).
enum class FillMethod { None = 0, Horizontal = 1, Vertical = 2, Radial360 = 3 };

/// One quad of the UI, in window pixels with the origin at the top left.
struct UiDrawCmd {
    glm::vec2 min{0.0f};       ///< top-left corner before rotation
    glm::vec2 max{0.0f};       ///< bottom-right corner
    glm::vec4 color{1.0f};     ///< multiplies the image; alpha already includes group opacity
    ImagePtr image;            ///< null: a plain colour quad
    glm::vec4 uv{0, 0, 1, 1};  ///< u0 v0 u1 v1
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;   ///< 0..1 share shown
    int fillOrigin = 0;        ///< horizontal: 0 left, 1 right; radial: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
    float rotationDeg = 0.0f;  ///< about `pivot`, clockwise on screen
    glm::vec2 pivot{0.0f};     ///< pixels
    float cornerRadius = 0.0f; ///< pixels; rounded rectangles for panels and buttons
};

/// The UI of one frame, back to front.
struct UiDrawList {
    std::vector<UiDrawCmd> cmds;
};

}  // namespace gh
