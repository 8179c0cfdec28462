/*
 * Builds the panels that open over the HUD: pause, finished blocks, quick delivery, fuel and
 * rating. They hang on one canvas of their own, and their roots and buttons are stored in HudRefs,
 * which is how other code shows them and answers their presses. Apart from pause, each is a hidden
 * tree made by Panel from a PanelDesc, with a root over the whole screen and a Box holding the
 * title and body; PanelButton then adds buttons to that Box. The pause panel takes its frame from
 * BuildPausePanel and gains a map slot, a legend and a privacy link here.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/scene.h"
#include "game/content/palette.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pop_in.h"
#include "engine/ui/rect_transform.h"
#include "scenes/kit/hud_widgets.h"
#include "scenes/kit/pause_panel.h"
#include "scenes/open_world/hud_build.h"
#include "scenes/open_world/hud_icons.h"
#include "scenes/open_world/ui_parts.h"
#include "scenes/open_world/wayfinding_layout.h"

namespace gh::ow {

namespace {

using namespace ui;
using namespace hud;
using namespace layout;

// Filled by position in the calls below, so the order of the fields matters. A description may
// stop after the icon, as the quick-delivery ones do, and then gives a modal panel of 640 by 380
// in the middle of the screen.
struct PanelDesc {
    const char* name;
    // Must not be null: its length is measured to size the text.
    const char* title;
    const char* body;
    glm::vec4 accent;
    ImagePtr icon;
    bool modal = true;  ///< dims and blocks the HUD behind it (the game is paused)
    glm::vec2 size{640, 380};
    glm::vec2 at{0, 0};  ///< from the screen centre
};

constexpr float kTitle = 76.0f;       // height of a panel's title bar
constexpr float kButtonRow = 116.0f;  // room for the buttons along its bottom

// A panel: a title bar in the accent colour with an icon, a body text, and room for
// buttons along the bottom. Hidden until something shows it.
GameObject& Panel(Scene& scene, GameObject& canvas, const PanelDesc& d) {
    GameObject& root = UiNode(scene, canvas, d.name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Replaces the zero size given above, so the dim covers the whole screen and the box's offset
    // counts from the screen centre.
    root.GetComponent<RectTransform>()->Stretch();
    // Without the dim image the root catches no pointers, so presses beside the box still reach
    // the HUD.
    if (d.modal) {
        auto& dim = root.AddComponent<Image>();
        dim.color = kDim;  // takes the pointers, so the HUD below cannot be pressed
    }
    GameObject& box = UiNode(scene, root, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, d.at, d.size);
    box.AddComponent<PopIn>();
    // Panels that leave the game running let a little of it show through.
    AddPlate(box, 24.0f, d.modal ? kPanel : palette::WithAlpha(kPanel, 0.84f)).raycastTarget = true;
    GameObject& bar = UiNode(scene, box, "Title", {0.5f, 1}, {0.5f, 1}, {0, 0}, {d.size.x, kTitle});
    AddPlate(bar, 24.0f, d.accent);
    GameObject& icon = UiNode(scene, bar, "Icon", {0, 0.5f}, {0, 0.5f}, {20, 0}, {50, 50});
    Icon(icon, d.icon, kInk);
    // The title fits its bar: bold capitals run about two thirds of their height wide.
    const float room = d.size.x - 140.0f;
    // The 18 characters of "ENJOYING THE HAUL?" in a 600 wide panel give 460 / (0.68 * 18), about
    // 37.6, and the smaller of that and kBigText is used. An empty title divides by zero, which is
    // infinity for a float, and so ends up with kBigText.
    const float titleSize = std::min(kBigText, room / (0.68f * std::strlen(d.title)));
    GameObject& title =
        UiNode(scene, bar, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {28, 0}, {room, kTitle});
    AddLabel(scene, title, "Text", d.title, titleSize, TextAlign::MiddleCenter, kInk);
    // Takes the height left between the title bar and the button row. For a 640 by 380 panel that
    // is 590 by 182, from 380 - 76 - 6 - 116.
    GameObject& body = UiNode(scene, box, "Body", {0.5f, 1}, {0.5f, 1}, {0, -kTitle - 6.0f},
                              {d.size.x - 50, d.size.y - kTitle - 6.0f - kButtonRow});
    AddLabel(scene, body, "Text", d.body, kBodyText, TextAlign::MiddleCenter,
             {0.9f, 0.92f, 0.95f, 1.0f});
    // The root is switched off rather than the box, so the dim comes and goes with the panel.
    root.SetActive(false);
    return root;
}

// A button along the bottom of a panel's box; `slot` -1 left, 0 middle, 1 right.
Button* PanelButton(Scene& scene, GameObject& panel, const char* name, const char* text, int slot,
                    const glm::vec4& color, float width = 240.0f) {
    // The panel must come from Panel, as the child called Box is used without a check.
    GameObject& box = *panel.FindChild("Box");
    // At the default width, slots -1 and 1 sit 144 either side of the middle, which leaves a gap
    // of 48 and takes 528 in all, so the box must be wider than that. Slot 0 would overlap both,
    // so a panel uses either slot 0 alone or the outer pair.
    const float x = slot * (width * 0.5f + 24.0f);
    return &TextButton(scene, box, name, text, {0.5f, 0.0f}, {x, 0.5f * kButtonRow}, {width, 84},
                       color);
}

// What the map's signs stand for, in two columns under the panel's words.
void Legend(Scene& scene, GameObject& parent) {
    struct Entry {
        ImagePtr icon;
        glm::vec4 colour;
        const char* name;
    };
    const Entry entries[] = {
        {HudIcons::Crate(), layout::kWarehouseColour, "Warehouse"},
        {HudIcons::Pin(), layout::kDropOffColour, "Drop-off"},
        {HudIcons::Bricks(), layout::kSiteColour, "Brick yard"},
        {HudIcons::House(), layout::kSiteColour, "Building site"},
        {HudIcons::Clock(), layout::kQuickStartColour, "Quick delivery"},
        {HudIcons::Barrel(), layout::kQuickColour, "Quick drop-off"},
        {HudIcons::FuelPump(), layout::kStationColour, "Gas station"},
        {HudIcons::Pointer(), kInk, "Your truck"},
    };
    const PauseLayout& l = kPause;
    // Fills the left column first, four rows to a column: entry 5, "Quick drop-off", lands in
    // column 1, row 1. The 8 must match the table above, and the 4 must match the height of four
    // rows that OpenWorldPause sets aside.
    for (int i = 0; i < 8; ++i) {
        const glm::vec2 at{(i / 4) * l.legendColumn, -(i % 4) * l.legendRow};
        GameObject& row = UiNode(scene, parent, std::string("Legend") + std::to_string(i + 1),
                                 {0, 1}, {0, 1}, at, {l.legendColumn, l.legendRow});
        GameObject& icon = UiNode(scene, row, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0}, {28, 28});
        Icon(icon, entries[i].icon, entries[i].colour);
        // Starts at 38, which is the icon's 28 and a gap of 10.
        GameObject& name = UiNode(scene, row, "Name", {0, 0.5f}, {0, 0.5f}, {38, 0},
                                  {l.legendColumn - 40.0f, l.legendRow});
        AddLabel(scene, name, "Text", entries[i].name, kSmallText, TextAlign::MiddleLeft, kInkDim);
    }
}

// The pause panel: the map of the world on the left; on the right the legend, RESUME, and
// RESTART and MENU under it.
void OpenWorldPause(Scene& scene, GameObject& canvas, HudRefs& h) {
    const PauseLayout& l = kPause;
    const PausePanel p =
        BuildPausePanel(scene, canvas, {HudIcons::Pause(), l.map, l.map, l.privacyRoom});
    // The frame and its three main buttons already exist at this point; the rest of the function
    // only adds children to the box.
    h.pauseMenu = p.root;
    h.resumeButton = p.resume;
    h.restartButton = p.restart;
    h.menuButton = p.menu;
    GameObject& box = *p.box;
    // An empty square for the map. It hangs from the middle of the box's left edge by its own
    // centre, hence half the map's size on top of the padding, and drops half a title bar to sit
    // centred in the space below the title.
    h.pauseMapSlot = &UiNode(scene, box, "MapSlot", {0, 0.5f}, {0.5f, 0.5f},
                             {l.pad + 0.5f * l.map, -0.5f * kTitle}, glm::vec2(l.map));
    // The legend between the words and RESUME.
    const float room = p.size.y - p.bodyBottom - p.resumeTop;
    GameObject& legend = UiNode(scene, box, "Legend", {0, 1}, {0, 1},
                                {p.columnX, -p.bodyBottom - 0.5f * (room - 4 * l.legendRow)},
                                {p.columnWidth, 4 * l.legendRow});
    Legend(scene, legend);
    GameObject& privacy = UiNode(scene, box, "PrivacyPolicy", {0, 0}, {0.5f, 0.5f},
                                 {p.columnX + 0.5f * p.columnWidth, l.privacyY}, {300, 44});
    AddLabel(scene, privacy, "Text", "Privacy policy", kSmallText, TextAlign::MiddleCenter, kBlue);
    h.privacyButton = &privacy.AddComponent<Button>();
    privacy.AddComponent<Image>().color = {1, 1, 1, 0.0f};  // the button's hit area
}

// The finished-block panels: any block, the first and the last.
void ConstructionPanels(Scene& scene, GameObject& canvas, HudRefs& h) {
    // This box spans 350 to 100 below the screen centre and the first-block box spans 120 to 356
    // above it, so the two can show together without touching. The bonus is only wording here, so
    // a change to the amount paid has to be repeated in the text.
    h.constructionPanel = &Panel(scene, canvas,
                                 {"ConstructionCompletePanel",
                                  "BLOCK FINISHED!",
                                  "Tenants are moving in!\nBonus: 2000 gold.",
                                  kOrange,
                                  HudIcons::Star(),
                                  false,
                                  {480, 250},
                                  {0, -225}});
    h.constructionClose = PanelButton(scene, *h.constructionPanel, "Close", "GREAT", 0, kGo);
    h.firstConstructionPanel = &Panel(scene, canvas,
                                      {"FirstConstructionCompletePanel",
                                       "YOUR FIRST BLOCK",
                                       "Eight more plots to go.",
                                       kAccent,
                                       HudIcons::Star(),
                                       false,
                                       {480, 236},
                                       {0, 238}});
    h.firstConstructionClose = PanelButton(scene, *h.firstConstructionPanel, "Close", "OK", 0, kGo);
    // Sits in the screen centre and reaches 170 up and down, so it would overlap both of the other
    // block panels if shown with them.
    h.lastConstructionPanel = &Panel(scene, canvas,
                                     {"LastConstructionCompletePanel",
                                      "SITE COMPLETE",
                                      "All nine blocks stand tall.\nThe town thanks you!",
                                      kAccent,
                                      HudIcons::Star(),
                                      false,
                                      {600, 340}});
    h.lastConstructionClose =
        PanelButton(scene, *h.lastConstructionPanel, "Close", "HURRAY", 0, kGo);
}

// The quick-delivery offer, its completion and its time-up.
void QuickDeliveryPanels(Scene& scene, GameObject& canvas, HudRefs& h) {
    // The descriptions here stop at the icon, so all three panels are modal: the HUD is dimmed and
    // cannot be pressed until they close.
    h.quickOffer = &Panel(
        scene, canvas,
        {"QuickDeliveryPanel", "QUICK DELIVERY",
         "Rush a load of barrels across the map\nbefore the clock runs out.\nPays 1100 gold.",
         kPurple, HudIcons::Clock()});
    // Each two-button panel in these helpers puts the go-ahead on the right in kGo and the way out
    // on the left.
    h.quickAccept = PanelButton(scene, *h.quickOffer, "Accept", "ACCEPT", 1, kGo);
    h.quickDecline = PanelButton(scene, *h.quickOffer, "Decline", "NOT NOW", -1, kStop);
    h.quickDone = &Panel(scene, canvas,
                         {"QuickDeliveryDonePanel", "ON TIME!",
                          "The barrels arrived in time.\n+1100 gold.", kGo, HudIcons::Coin()});
    h.quickDoneClose = PanelButton(scene, *h.quickDone, "Close", "DRIVE ON", 0, kGo);
    h.timeUp = &Panel(scene, canvas,
                      {"TimeIsUpPanel", "TIME IS UP",
                       "The barrels were too late.\nNo pay this time.", kStop, HudIcons::Clock()});
    h.timeUpClose = PanelButton(scene, *h.timeUp, "Close", "OK", 0, kOrange);
}

// The empty tank's refill offer and its receipt.
void FuelPanels(Scene& scene, GameObject& canvas, HudRefs& h) {
    // The price appears in this text, on the REFILL button and on the receipt, so the three
    // strings have to change together.
    h.refill = &Panel(scene, canvas,
                      {"RefillPannel",
                       "OUT OF FUEL",
                       "Fill the tank for 100 gold.\nGas stations fill it for free.",
                       kStop,
                       HudIcons::FuelPump(),
                       false,
                       {600, 360}});
    h.refillPay = PanelButton(scene, *h.refill, "Refill", "REFILL 100", 1, kGo);
    h.refillMenu = PanelButton(scene, *h.refill, "Menu", "MENU", -1, kBlue);
    h.refillConfirmed = &Panel(scene, canvas,
                               {"RefillPannelConfirmed",
                                "TANK FULL",
                                "100 gold paid. Drive on!",
                                kGo,
                                HudIcons::FuelPump(),
                                false,
                                {520, 300}});
    h.refillConfirmedClose = PanelButton(scene, *h.refillConfirmed, "Close", "OK", 0, kGo);
}

// The rating prompt.
void RatingPanel(Scene& scene, GameObject& canvas, HudRefs& h) {
    // Raised by 120, so the box spans from 50 below the screen centre to 290 above it.
    h.ratePanel = &Panel(scene, canvas,
                         {"RatePannel",
                          "ENJOYING THE HAUL?",
                          "Tell other drivers: rate the game\nin the store.",
                          kAccent,
                          HudIcons::Star(),
                          false,
                          {600, 340},
                          {0, 120}});
    h.rateButton = PanelButton(scene, *h.ratePanel, "Rate", "RATE", 1, kGo);
    h.rateClose = PanelButton(scene, *h.ratePanel, "Close", "LATER", -1, kBlue);
}

}  // namespace

// Expects the HudRefs that the HUD builder returned and fills in the panel handles, so code that
// reads those handles must run after this.
void BuildPanels(Scene& scene, HudRefs& h) {
    GameObject& canvas = scene.CreateObject("Panels");
    canvas.AddComponent<RectTransform>().Stretch();
    // Puts the panels above canvases with a lower sort order.
    canvas.AddComponent<Canvas>().sortOrder = 10;

    OpenWorldPause(scene, canvas, h);
    ConstructionPanels(scene, canvas, h);
    QuickDeliveryPanels(scene, canvas, h);
    FuelPanels(scene, canvas, h);
    RatingPanel(scene, canvas, h);
}

}  // namespace gh::ow
