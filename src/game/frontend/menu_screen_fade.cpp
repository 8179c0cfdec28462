#include "game/frontend/menu_screen_fade.h"

#include <algorithm>
#include <cmath>

namespace gh {

void MenuScreenFade::LateUpdate() {
    const RectTransform* c = container.get();
    if (!c || spacing <= 0.0f) return;
    for (const Screen& s : screens) {
        const RectTransform* rt = s.rect.get();
        CanvasGroup* g = s.group.get();
        if (!rt || !g) continue;
        // Whole within 0.4 of a spacing from the middle, gone from 0.9 on: the slide eases in
        // and would otherwise leave a trace of the screen it left.
        const float away = std::abs(c->anchoredPosition.x + rt->anchoredPosition.x) / spacing;
        g->alpha = std::clamp((0.9f - away) / 0.5f, 0.0f, 1.0f);
        g->blocksRaycasts = g->interactable = g->alpha > 0.5f;
    }
}

void MenuScreenFade::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "container", container);
    for (size_t i = 0; i < screens.size(); ++i)
        if (!screens[i].rect || !screens[i].group)
            missing.push_back("screens" + std::to_string(i + 1));
}

}  // namespace gh
