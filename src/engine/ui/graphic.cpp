#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace gh {

UiDrawCmd Graphic::BaseCmd(const UiEmitContext& ctx, glm::vec4 color) {
    const RectTransform& rt = ctx.rect;
    const glm::mat3& m = rt.localToCanvas();
    const glm::vec2 pc(m[2]);
    const float sx = glm::length(glm::vec2(m[0]));
    const float sy = glm::length(glm::vec2(m[1]));
    const float k = rt.pixelsPerUnit();
    const float h = rt.screenHeightPx();
    const UiRect& r = rt.rect();

    UiDrawCmd cmd;
    // Canvas units have y up; window pixels have y down.
    cmd.min = {(pc.x + r.min.x * sx) * k, h - (pc.y + r.max.y * sy) * k};
    cmd.max = {(pc.x + r.max.x * sx) * k, h - (pc.y + r.min.y * sy) * k};
    cmd.pivot = {pc.x * k, h - pc.y * k};
    // Counter-clockwise in canvas units is counter-clockwise on screen too, and the draw
    // list counts clockwise.
    cmd.rotationDeg = -glm::degrees(std::atan2(m[0].y, m[0].x));
    cmd.color = color;
    cmd.color.a *= ctx.alpha;
    return cmd;
}

}  // namespace gh
