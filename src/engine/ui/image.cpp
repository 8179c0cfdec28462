/*
 * Emits one quad built on BaseCmd, or none when it would be invisible: zero alpha, or a fill
 * method with nothing filled.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace gh {

void Image::Emit(const UiEmitContext& ctx, UiDrawList& out) {
    UiDrawCmd cmd = BaseCmd(ctx, color * stateTint);
    if (cmd.color.a <= 0.0f) return;
    cmd.image = sprite;
    cmd.uv = uv;
    cmd.fill = fillMethod;
    cmd.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (cmd.fill != FillMethod::None && cmd.fillAmount <= 0.0f) return;
    cmd.fillOrigin = fillOrigin;
    cmd.fillClockwise = fillClockwise;
    const glm::vec2 size = cmd.max - cmd.min;
    // The radius stops at half the shorter side: 30 pixels on a 100 x 40 quad becomes 20.
    cmd.cornerRadius = std::min(cornerRadius * ctx.rect.pixelsPerUnit(),
                                0.5f * std::min(std::abs(size.x), std::abs(size.y)));
    out.cmds.push_back(std::move(cmd));
}

}  // namespace gh
