// The main screen and the level-select screen of the menu.
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/loading_screen_control.h"
#include "game/frontend/menu_scene.h"
#include "scenes/kit/hud_widgets.h"
#include "scenes/levels/level_desc.h"
#include "game/frontend/level_marks.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/kit/menu_widgets.h"

namespace gh {

namespace st = menu_style;

// Every position hangs from the layout table, so the title block and the column move by changing
// MenuLayout alone. The buttons call MenuScene operations by name in plain strings, which the
// compiler cannot check: renaming one of those operations means changing its string here too.
void BuildMainScreen(Scene& scene, GameObject& screen, MenuScene& menu) {
    const MenuLayout& L = TheMenuLayout();
    GameObject& title = UiNode(scene, screen, "Title", {0, 1}, {0, 1}, L.titlePos, {760, 110});
    AddLabel(scene, title, "Text", "GRAVELHAUL", st::kTitleText * 1.2f, TextAlign::MiddleLeft,
             st::kAccent);
    // Placed relative to the title: (60, -96) plus (4, -108) gives (64, -204), so moving titlePos
    // carries the subtitle along.
    GameObject& sub = UiNode(scene, screen, "Subtitle", {0, 1}, {0, 1},
                             L.titlePos + glm::vec2(4, -108), {760, 50});
    AddLabel(scene, sub, "Text", "Cargo trucks over rough country", st::kBodyText,
             TextAlign::MiddleLeft, st::kInk);

    struct Entry {
        const char* name;
        const char* label;
        const char* op;
        glm::vec4 face;
    };
    const Entry entries[] = {{"GarageButton", "GARAGE", "OnShopClick", st::kPrimary},
                             {"CareerButton", "CAREER", "OnLevelSelectClick", st::kPrimary},
                             {"SettingsButton", "SETTINGS", "ToggleSettingsMenu", st::kSecondary},
                             {"QuitButton", "QUIT", "ExitTheGame", st::kSecondary}};
    // Measured from the middle of the left edge. The four buttons land at 44, -64, -172 and -280;
    // being 96 high on a step of 108, they keep 12 units between them.
    float y = L.mainColumnTop;
    for (const Entry& e : entries) {
        AddButton(scene, screen,
                  {.name = e.name,
                   .anchor = {0, 0.5f},
                   .pos = {L.mainColumnX, y},
                   .size = L.mainButton,
                   .label = e.label,
                   .face = e.face,
                   .target = &menu,
                   .operation = e.op,
                   .fontSize = st::kHeadText});
        y -= L.mainColumnStep;
    }
}

namespace {

// A badge in a tile's top-right corner.
GameObject& Badge(Scene& scene, GameObject& tile, const char* name, const char* text,
                  const glm::vec4& face) {
    // Won and Next badges of a tile share this one corner and size, so they cover each other if
    // both are active.
    GameObject& badge = UiNode(scene, tile, name, {1, 1}, {1, 1}, {-10, -10}, {104, 40});
    AddPlate(badge, 20.0f, face);
    AddLabel(scene, badge, "Text", text, st::kSmallText, TextAlign::MiddleCenter, st::kInk);
    return badge;
}

}  // namespace

// The level select and the shop both call this before adding their own content, so a change here
// moves the header of both.
void BuildScreenHeader(Scene& scene, GameObject& screen, MenuScene& menu,
                       const std::string& caption) {
    const MenuLayout& L = TheMenuLayout();
    AddButton(scene, screen,
              {.name = "BackButton",
               .anchor = {0, 1},
               .pos = L.backPos,
               .size = L.backButton,
               .label = "BACK",
               .face = st::kSecondary,
               .target = &menu,
               .operation = "OnBackClick"});
    GameObject& title = UiNode(scene, screen, "Title", {0.5f, 1}, {0.5f, 1}, {0, -96}, {700, 90});
    AddLabel(scene, title, "Text", caption, st::kTitleText, TextAlign::MiddleCenter, st::kAccent);
}

void BuildLevelSelectScreen(Scene& scene, GameObject& screen, MenuScene& menu,
                            LoadingScreenControl& loader) {
    const MenuLayout& L = TheMenuLayout();
    BuildScreenHeader(scene, screen, menu, "CAREER");

    // Rounds up so that a part-filled last row still counts: 12 levels in 4 columns give (12 + 3)
    // / 4 = 3 rows, and a 13th would open a fourth. The column count must not be zero.
    const int cols = L.levelColumns, rows = (kCareerLevels + cols - 1) / cols;
    const glm::vec2 step = L.levelTile + glm::vec2(L.levelGap);
    // The last column and row have no gap after them, hence the subtraction: 4 * 266 - 16 = 1048
    // wide and, with three rows, 3 * 140 - 16 = 404 high. The panel adds 48 to each, a border of
    // 24 on every side.
    const glm::vec2 size{cols * step.x - L.levelGap, rows * step.y - L.levelGap};
    GameObject& grid = UiNode(scene, screen, "LevelGrid", {0.5f, 0.5f}, {0.5f, 0.5f},
                              L.levelGridCentre, size + glm::vec2(48.0f));
    AddPlate(grid, st::kCorner, st::kPanel);
    LevelMarks& marks = grid.AddComponent<LevelMarks>();
    for (int i = 0; i < kCareerLevels; ++i) {
        const int col = i % cols, row = i / cols;
        // Tile centres measured from the middle of the grid, with y upward, so row 0 is on top.
        // The half gap makes up for the step including a whole one: the first tile sits at -524 +
        // 133 - 8 = -399, and its left edge at -524 meets the edge of the block.
        const glm::vec2 pos{-0.5f * size.x + (col + 0.5f) * step.x - 0.5f * L.levelGap,
                            0.5f * size.y - (row + 0.5f) * step.y + 0.5f * L.levelGap};
        // Level numbers start at 1 while the badge arrays start at 0, so index 0 belongs to level
        // 1.
        const std::string n = std::to_string(i + 1);
        Button& tile = AddButton(scene, grid,
                                 {.name = "Level" + n,
                                  .anchor = {0.5f, 0.5f},
                                  .pos = pos,
                                  .size = L.levelTile,
                                  .label = "",
                                  .face = st::kPanelLight});
        // The tile gets no target in its description, so this listener is what makes it load
        // anything. The names run from LoadScreenLevel1 upward and have to match the loader's
        // operations.
        tile.onClick.AddListener(&loader, "LoadScreenLevel" + n);
        GameObject& tileObj = tile.gameObject();
        GameObject& number = UiNode(scene, tileObj, "Number", {0, 1}, {0, 1}, {16, -6}, {120, 80});
        AddLabel(scene, number, "Text", n, st::kTitleText * 0.8f, TextAlign::MiddleLeft,
                 st::kAccent);
        GameObject& name =
            UiNode(scene, tileObj, "Name", {0, 0}, {0, 0}, {16, 10}, {L.levelTile.x - 24, 40});
        AddLabel(scene, name, "Text", CareerLevelDesc(i + 1).title, st::kSmallText,
                 TextAlign::MiddleLeft, st::kInk);
        marks.wonBadges[i] = &Badge(scene, tileObj, "Won", "WON", st::kGo);
        marks.nextBadges[i] = &Badge(scene, tileObj, "Next", "NEXT", st::kPrimary);
        // Both begin hidden. The pointers kept in marks are the way to turn the right one on
        // later.
        marks.wonBadges[i]->SetActive(false);
        marks.nextBadges[i]->SetActive(false);
    }
}

}  // namespace gh
