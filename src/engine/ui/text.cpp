/*
 * Renders the string to bitmaps at its on-screen pixel size and emits them as quads, back to
 * front: shadow, outline, then fill. The fill bitmap is made first because its size decides where
 * all of them go.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text_rasterizer.h"

namespace gh {

void Text::Emit(const UiEmitContext& ctx, UiDrawList& out) {
    if (text.empty() || !ctx.text) return;
    const UiDrawCmd base = BaseCmd(ctx, color * stateTint);
    if (base.color.a <= 0.0f) return;
    // Rasterise at the size the glyphs will have on screen, so they are never stretched.
    const glm::mat3& m = ctx.rect.localToCanvas();
    const float k = ctx.rect.pixelsPerUnit() * glm::length(glm::vec2(m[1]));
    const int px = static_cast<int>(std::lround(fontSize * k));
    if (px < 1) return;
    const int outlinePx = static_cast<int>(std::lround(outlineWidth * k));
    const glm::vec2 box = base.max - base.min;
    // The alignment's number splits into column and row: 5 gives column 2, row 1.
    const int col = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    // Zero means no wrapping, so a very narrow box still passes at least 1.
    const int wrapPx = wrap ? std::max(1, static_cast<int>(box.x)) : 0;

    ImagePtr fillImg = ctx.text->Render(text, px, bold, 0, wrapPx, col);
    if (!fillImg) return;
    const glm::vec2 size(fillImg->width, fillImg->height);
    // Shares out the spare room: a 120 x 20 text centred in a 200 x 50 box moves by (40, 15).
    glm::vec2 topLeft = base.min + (box - size) * glm::vec2(col * 0.5f, row * 0.5f);
    topLeft = glm::round(topLeft);  // whole pixels keep the glyph edges sharp

    auto quad = [&](const ImagePtr& img, glm::vec2 at, glm::vec4 tint) {
        // Copying the base keeps its rotation and pivot. Its colour already includes the group
        // alpha, so it is replaced before that alpha is applied.
        UiDrawCmd cmd = base;
        cmd.image = img;
        cmd.min = at;
        cmd.max = at + glm::vec2(img->width, img->height);
        cmd.color = tint;
        cmd.color.a *= ctx.alpha;
        if (cmd.color.a > 0.0f) out.cmds.push_back(std::move(cmd));
    };
    if (shadowOffset != glm::vec2(0.0f)) {
        const glm::vec2 off = glm::round(glm::vec2(shadowOffset.x, -shadowOffset.y) * k);
        quad(fillImg, topLeft + off, shadowColor * glm::vec4(1, 1, 1, color.a * stateTint.a));
    }
    // The wrap limit widens by the outline on both sides, 200 with an outline of 3 becoming 206,
    // while an unwrapped text keeps its 0.
    if (outlinePx > 0)
        if (ImagePtr rim = ctx.text->Render(text, px, bold, outlinePx,
                                            wrapPx ? wrapPx + 2 * outlinePx : 0, col))
            quad(rim, topLeft - glm::vec2(outlinePx),
                 outlineColor * glm::vec4(1, 1, 1, color.a * stateTint.a));
    quad(fillImg, topLeft, color * stateTint);
}

}  // namespace gh
