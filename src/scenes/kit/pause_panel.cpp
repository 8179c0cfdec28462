/*
 * Works out the pause panel's measures from a small table of sizes plus the room the caller asks
 * for, then builds the dimmed root, the box, the title bar, the line of text and the buttons from
 * them. The measures are also returned with pointers to the parts, so a scene can line up its own
 * additions without repeating the sums.
 */
#include "scenes/kit/pause_panel.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/kit/hud_style.h"
#include "scenes/kit/hud_widgets.h"

namespace gh {

namespace {

using namespace hud;

// The design's numbers, reference units.
struct Layout {
    float title = 76.0f;
    float pad = 30.0f;
    float column = 480.0f;
    float body = 44.0f;
    float button = 84.0f;
    float gap = 20.0f;
};
constexpr Layout kLayout{};

}  // namespace

PausePanel BuildPausePanel(Scene& scene, GameObject& canvas, const PausePanelDesc& d) {
    const Layout& l = kLayout;
    PausePanel p;
    // The extra padding is added only when side room is asked for: a sideWidth of 200 gives 230
    // and starts the column at x = 260, while 0 leaves it at 30.
    const float side = d.sideWidth > 0.0f ? d.sideWidth + l.pad : 0.0f;
    p.columnX = l.pad + side;
    p.columnWidth = l.column;
    // Button heights are kept as centres, counted up from the box's bottom. With no room below,
    // lowerY is 30 + 42 = 72, resumeY is 176 and resumeTop 218.
    const float lowerY = l.pad + d.roomBelow + 0.5f * l.button;
    const float resumeY = lowerY + l.button + l.gap;
    p.resumeTop = resumeY + 0.5f * l.button;
    p.bodyBottom = l.title + 14.0f + l.body;
    const float fitted = p.bodyBottom + l.gap + p.resumeTop;
    p.size = {p.columnX + l.column + l.pad,
              std::max(fitted, l.title + 2.0f * l.pad + d.sideHeight)};

    GameObject& root =
        UiNode(scene, canvas, "PauseMenu", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    root.GetComponent<RectTransform>()->Stretch();
    root.AddComponent<Image>().color = kDim;  // takes the pointers: the HUD below rests
    GameObject& box = UiNode(scene, root, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, p.size);
    AddPlate(box, 24.0f, kPanelBox).raycastTarget = true;
    GameObject& bar =
        UiNode(scene, box, "Title", {0.5f, 1}, {0.5f, 1}, {0, 0}, {p.size.x, l.title});
    AddPlate(bar, 24.0f, kBlue);
    if (d.sign) {
        GameObject& sign = UiNode(scene, bar, "Icon", {0, 0.5f}, {0, 0.5f}, {20, 0}, {50, 50});
        Image& img = sign.AddComponent<Image>();
        img.sprite = d.sign;
        img.raycastTarget = false;
    }
    // The text is 140 narrower than the bar, which leaves 70 at each end, just past the sign's 20
    // + 50.
    GameObject& title =
        UiNode(scene, bar, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {p.size.x - 140, l.title});
    AddLabel(scene, title, "Text", "PAUSED", kBigText, TextAlign::MiddleCenter, kInk);
    GameObject& body = UiNode(scene, box, "Body", {0, 1}, {0, 1}, {p.columnX, -l.title - 14.0f},
                              {l.column, l.body});
    AddLabel(scene, body, "Text", "The road will wait.", kBodyText, TextAlign::MiddleCenter,
             {0.9f, 0.92f, 0.95f, 1.0f});

    const float centre = p.columnX + 0.5f * l.column;
    // Two halves and the gap fill the column: (480 - 20) / 2 = 230 each.
    const float half = 0.5f * (l.column - l.gap);
    const glm::vec2 wide{l.column, l.button}, narrow{half, l.button};
    p.resume = &AddTextButton(scene, box, "Resume", "RESUME", {0, 0}, {centre, resumeY}, wide, kGo);
    p.restart = &AddTextButton(scene, box, "Restart", "RESTART", {0, 0},
                               {p.columnX + 0.5f * half, lowerY}, narrow, kOrange);
    p.menu = &AddTextButton(scene, box, "Menu", "MENU", {0, 0},
                            {centre + 0.5f * (l.gap + half), lowerY}, narrow, kStop);
    p.root = &root;
    p.box = &box;
    root.SetActive(false);
    return p;
}

}  // namespace gh
