// The shop screen: browse the trucks, read each one's card, paint it, buy it, choose it
// and drive it into the open world.
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/color_picker.h"
#include "game/frontend/garage_controls_look.h"
#include "game/frontend/menu_scene.h"
#include "game/frontend/purchase_confirm.h"
#include "game/frontend/truck_catalogue.h"
#include "game/vehicle/truck_table.h"
#include "scenes/kit/hud_sprites.h"
#include "scenes/kit/hud_widgets.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/kit/menu_widgets.h"
#include "game/frontend/truck_price_label.h"

namespace gh {
namespace {

namespace st = menu_style;

// The class follows from the truck's place in the table, not from its mass: 1 to 3, 4 to 8, 9 to
// 11, and 12 upward. The tests run in rising order, so each needs only its upper bound. Reordering
// or inserting trucks shifts these labels.
const char* ClassOf(int number) {
    if (number <= 3) return "Pickup";
    if (number <= 8) return "Mid-size";
    if (number <= 11) return "Heavy";
    return "Hauler";
}

// Four-wheel drive leaves the switch and shares the final return, which also gives the function a
// result for a value outside the named ones.
const char* DriveOf(CarDriveType type) {
    switch (type) {
        case CarDriveType::FrontWheelDrive:
            return "front drive";
        case CarDriveType::RearWheelDrive:
            return "rear drive";
        case CarDriveType::FourWheelDrive:
            break;
    }
    return "4x4";
}

// One row of a card, hung by its top edge: y is the distance below the card's top, written as a
// negative number. A width of 300 in the 340-wide card leaves 20 on either side. The row is
// returned so that a caller can attach more to it.
GameObject& Line(Scene& scene, GameObject& card, const std::string& name, float y, float h,
                 const std::string& text, float size, const glm::vec4& colour) {
    GameObject& row = UiNode(scene, card, name, {0.5f, 1}, {0.5f, 1}, {0, y}, {300, h});
    AddLabel(scene, row, "Text", text, size, TextAlign::MiddleLeft, colour);
    return row;
}

// The card of truck `n`: its name and figures, and the colour field that paints it.
void BuildCard(Scene& scene, GameObject& screen, MenuScene& menu, int n) {
    const MenuLayout& L = TheMenuLayout();
    const TruckSpec& truckSpec = TruckByNumber(n);
    // All cards occupy this same place at the left edge, so only one may be active at a time.
    GameObject& card = UiNode(scene, screen, "TruckCard" + std::to_string(n), {0, 0.5f}, {0, 0.5f},
                              {30, -70}, L.cardSize);
    AddPlate(card, st::kCorner, st::kPanel);
    // Each row starts where the one above ends: -18 - 56 = -74, then -110, then -146. Changing a
    // height means shifting every row below it. PAINT ends at -250 and the picker's top lies at
    // -440 + 28 + 150 = -262, which leaves 12 units between them.
    Line(scene, card, "Name", -18, 56, truckSpec.name, st::kHeadText, st::kAccent);
    Line(scene, card, "Class", -74, 36, std::string(ClassOf(n)) + ", " + DriveOf(truckSpec.driveType),
         st::kSmallText, st::kInk);
    // The cast drops any fraction and does not round: 2450.8 would read 2450 kg.
    Line(scene, card, "Mass", -110, 36,
         "Mass " + std::to_string(static_cast<int>(truckSpec.mass)) + " kg", st::kSmallText,
         st::kInkDim);
    GameObject& price = Line(scene, card, "Price", -146, 36,
                             TruckForSale(n) ? TruckPriceLabel::PriceText(n)
                                             : std::string("Yours from the start"),
                             st::kSmallText, st::kInkDim);
    // Only a truck with a price gets the component that looks after its line. For the others the
    // text set above is final.
    if (TruckForSale(n)) {
        auto& label = price.AddComponent<TruckPriceLabel>();
        label.menu = &menu;
        label.text = price.FindChild("Text")->GetComponent<Text>();
        label.number = n;
    }
    Line(scene, card, "PaintCaption", -210, 40, "PAINT", st::kBodyText, st::kInk);
    GameObject& field = UiNode(scene, card, "Picker", {0.5f, 0}, {0.5f, 0}, {0, 28}, L.pickerSize);
    field.AddComponent<Image>().cornerRadius = 8.0f;
    ColorPicker& picker = field.AddComponent<ColorPicker>();
    // The picker opens on the truck's table colour, made fully opaque.
    picker.color = glm::vec4(truckSpec.colour, 1.0f);
    // The chosen colour's mark: a white ring in a dark one, seen on any colour.
    GameObject& mark = UiNode(scene, field, "Marker", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 30});
    Image& rim = mark.AddComponent<Image>();
    rim.sprite = HudSprites::Ring();
    rim.color = {0, 0, 0, 0.85f};
    // Neither ring takes presses, so one that lands on the mark still reaches the colour field
    // beneath it.
    rim.raycastTarget = false;
    // At 22 inside 30, the inner ring leaves 4 units of the dark one showing all round.
    GameObject& inner = UiNode(scene, mark, "Ring", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {22, 22});
    Image& ring = inner.AddComponent<Image>();
    ring.sprite = HudSprites::Ring();
    ring.raycastTarget = false;
    // The outer object is handed over, since moving it carries the inner ring along.
    picker.marker = &mark;
    // These accessors return references that are assigned through, indexed by truck number from 1.
    // This ties the card and picker to the preview and paint that BuildGarageYard stores under the
    // same number.
    menu.ColorPanel(n) = &card;
    menu.Picker(n) = &picker;
    // Truck 1 is shown first, as in the yard, so card and preview agree when the shop opens.
    card.SetActive(n == 1);
}

}  // namespace

void BuildShopScreen(Scene& scene, GameObject& screen, MenuScene& menu, PurchaseConfirm& confirm) {
    const MenuLayout& L = TheMenuLayout();
    BuildScreenHeader(scene, screen, menu, "GARAGE");
    // Every control of the truck is placed from this x, so arrows and buttons stay centred on the
    // stand. It does not move the stand: that depends on the camera's position and target, which
    // must be changed to match.
    const float x = L.truckScreenX;
    auto& look = screen.AddComponent<GarageControlsLook>();
    look.menu = &menu;
    look.previous = &AddButton(scene, screen,
                               {.name = "PreviousTruck",
                                .anchor = {0.5f, 0.5f},
                                .pos = {x - L.browseOffset, 10},
                                .size = L.browseButton,
                                .label = "<",
                                .face = st::kSecondary,
                                .target = &menu,
                                .operation = "DecreaseTruckNum",
                                .fontSize = st::kTitleText})
                         .gameObject();
    look.next = &AddButton(scene, screen,
                           {.name = "NextTruck",
                            .anchor = {0.5f, 0.5f},
                            .pos = {x + L.browseOffset, 10},
                            .size = L.browseButton,
                            .label = ">",
                            .face = st::kSecondary,
                            .target = &menu,
                            .operation = "IncreaseTruckNum",
                            .fontSize = st::kTitleText})
                     .gameObject();

    // Cards are made for all trucks, owned or not; the loop below adds buttons only for those on
    // sale.
    for (int n = 1; n <= kTruckCount; ++n) BuildCard(scene, screen, menu, n);

    // A truck not owned shows its buy button where "Choose" and "Drive" stand; it asks
    // before it buys.
    for (int n : kTrucksForSale) {
        // Centred between CHOOSE and DRIVE and overlapping both, so it must not show together with
        // them. The operation name is built in a temporary string that lives until this statement
        // ends, and each number needs its own AskTruck operation on confirm.
        Button& buy = AddButton(scene, screen,
                                {.name = "BuyTruck" + std::to_string(n),
                                 .anchor = {0.5f, 0},
                                 .pos = {x, L.actionY},
                                 .size = L.actionButton + glm::vec2(80, 0),
                                 .label = "BUY " + std::to_string(TruckPrice(n)),
                                 .face = st::kGo,
                                 .target = &confirm,
                                 .operation = ("AskTruck" + std::to_string(n)).c_str(),
                                 .fontSize = st::kHeadText});
        buy.disabledColor = st::kDisabledTint;
        menu.BuyButton(n) = &buy.gameObject();
        // Starts hidden, so no price shows before the menu has decided which truck is on view.
        buy.gameObject().SetActive(false);
        // Records number, button and label text together, letting the look component restyle a buy
        // button without searching the scene. The text is found by the child name Label.
        look.buys.push_back({n, &buy, buy.gameObject().FindChild("Label")->GetComponent<Text>()});
    }
    // At 250 - 180 = 70, with DRIVE at 430. Both are 330 wide, so 30 units stay free between them.
    Button& choose = AddButton(scene, screen,
                               {.name = "Select",
                                .anchor = {0.5f, 0},
                                .pos = {x - 0.5f * L.actionGap, L.actionY},
                                .size = L.actionButton,
                                .label = "CHOOSE",
                                .face = st::kSecondary,
                                .target = &menu,
                                .operation = "SelectedTruck",
                                .fontSize = st::kHeadText});
    // Choosing a truck takes the player back to the main screen, ready for the career.
    choose.onClick.AddListener(&menu, "OnBackClick");
    Button& drive = AddButton(scene, screen,
                              {.name = "Drive",
                               .anchor = {0.5f, 0},
                               .pos = {x + 0.5f * L.actionGap, L.actionY},
                               .size = L.actionButton,
                               .label = "DRIVE",
                               .face = st::kPrimary,
                               .target = &menu,
                               .operation = "SelectedTruck",
                               .fontSize = st::kHeadText});
    // DRIVE selects the truck just as CHOOSE does; only the second listener differs, going to the
    // open world and not back to the main screen.
    drive.onClick.AddListener(&menu, "SelectOpenWorldLevel");
    menu.selectButton = &choose.gameObject();
    menu.driveButton = &drive.gameObject();
}

}  // namespace gh
