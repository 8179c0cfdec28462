/*
 * Walks a canvas tree depth first and gives each active RectTransform its rectangle and its matrix
 * to canvas space. Run sets up the root frame, Visit carries frame and group state down by value,
 * and Place resolves one element against its parent. A parent must be placed before its children,
 * which also makes the output list a back-to-front draw order.
 */
#include "engine/ui/ui_layout.h"

#include <cmath>
#include <glm/gtx/matrix_transform_2d.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace gh {

void UiLayout::Run(Canvas& canvas, glm::ivec2 screen, std::vector<UiNode>& out) {
    Frame root;
    root.rect = {glm::vec2(0.0f), canvas.SizeFor(screen.x, screen.y)};
    Visit(canvas.gameObject(), root, Group{}, canvas.ScaleFor(screen.x, screen.y),
          static_cast<float>(screen.y), true, out);
}

void UiLayout::Visit(GameObject& o, const Frame& parent, Group group, float ppu, float screenH,
                     bool root, std::vector<UiNode>& out) {
    // Returning here drops the whole subtree, so children of an inactive object keep their earlier
    // layout values.
    if (!o.activeSelf() || o.destroyed()) return;
    // An object without a RectTransform hands its parent's frame on to its children.
    Frame frame = parent;
    RectTransform* rt = o.GetComponent<RectTransform>();
    if (rt) {
        if (root) {
            // The canvas itself always covers the window, whatever its own fields say.
            rt->rect_ = parent.rect;
            rt->localToCanvas_ = glm::mat3(1.0f);
        } else {
            Place(*rt, parent);
        }
        rt->pixelsPerUnit_ = ppu;
        rt->screenHeightPx_ = screenH;
        frame = {rt->rect_, rt->localToCanvas_};
    }
    if (auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled()) {
        if (g->ignoreParentGroups) group = Group{};
        group.alpha *= g->alpha;
        group.interactable = group.interactable && g->interactable;
        group.blocks = group.blocks && g->blocksRaycasts;
    }
    out.push_back({&o, rt, group.alpha, group.interactable, group.blocks});
    for (GameObject* child : o.children()) Visit(*child, frame, group, ppu, screenH, false, out);
}

void UiLayout::Place(RectTransform& rt, const Frame& parent) {
    const glm::vec2 span = parent.rect.size();
    const glm::vec2 aMin = parent.rect.min + rt.anchorMin * span;
    const glm::vec2 aMax = parent.rect.min + rt.anchorMax * span;
    // With a parent 1000 wide, anchors 0 and 1, sizeDelta -100 and pivot 0.5, the width is 900,
    // the pivot lands at 500 and the local rectangle runs from -450 to 450.
    const glm::vec2 size = aMax - aMin + rt.sizeDelta;
    const glm::vec2 pivotPos = aMin + (aMax - aMin) * rt.pivot + rt.anchoredPosition;
    rt.rect_ = {-rt.pivot * size, (glm::vec2(1.0f) - rt.pivot) * size};

    const Transform& t = rt.gameObject().transform();
    // The angle about z of the local rotation; UI elements only turn in the screen plane.
    const glm::quat& q = t.localRotation;
    const float angle = 2.0f * std::atan2(q.z, q.w);
    glm::mat3 m = glm::translate(parent.toCanvas, pivotPos);
    m = glm::rotate(m, angle);
    m = glm::scale(m, glm::vec2(t.localScale));
    rt.localToCanvas_ = m;
}

}  // namespace gh
