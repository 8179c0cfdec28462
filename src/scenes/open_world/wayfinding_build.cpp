/*
 * Builds the guidance shown to the driver: compass, minimap, pause map, money popups and
 * first-visit hints. Tracker() runs first and collects the places of the activities into one
 * GoalTracker, which the compass, both maps and the hints then share. It finds those places by
 * name in the scene, so the activities must be built before BuildWayfinding() is called. The
 * display components are only wired up here, with pointers to the nodes they work on.
 */
#include "scenes/open_world/wayfinding_build.h"

#include <cassert>
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/openworld/balance_look.h"
#include "game/openworld/compass_display.h"
#include "game/openworld/first_visit_hints.h"
#include "game/openworld/fuel_timer.h"
#include "game/openworld/gas_station_box.h"
#include "game/openworld/goal_tracker.h"
#include "game/openworld/map_view.h"
#include "game/openworld/mission_arrow_aim.h"
#include "game/openworld/money_popups.h"
#include "scenes/kit/hud_widgets.h"
#include "scenes/open_world/hud_icons.h"
#include "scenes/open_world/map_picture.h"
#include "scenes/open_world/map_tables.h"
#include "scenes/open_world/ui_parts.h"
#include "scenes/open_world/wayfinding_layout.h"
#include "scenes/open_world/world_model.h"

namespace gh::ow {

namespace {

using namespace hud;
using namespace layout;

struct GoalLook {
    ImagePtr icon;
    glm::vec4 colour;
};

// The sign of each goal kind, by GoalKind; shapes differ as well as colours.
GoalLook LookOf(GoalKind kind) {
    // GoalKind::None leaves the switch and gets a null icon, so a caller has to be ready for a
    // look without a picture.
    switch (kind) {
        case GoalKind::Warehouse:
            return {HudIcons::Crate(), kWarehouseColour};
        case GoalKind::CargoDropOff:
            return {HudIcons::Pin(), kDropOffColour};
        case GoalKind::SiteDropOff:
            return {HudIcons::House(), kSiteColour};
        case GoalKind::QuickDropOff:
            return {HudIcons::Barrel(), kQuickColour};
        case GoalKind::GasStation:
            return {HudIcons::FuelPump(), kStationColour};
        case GoalKind::None:
            break;
    }
    return {nullptr, kInk};
}

// Searches inactive objects too, since an activity may be switched off while the scene is built.
// The name has to exist, because the result is dereferenced.
GameObject& Find(Scene& scene, const std::string& name) {
    GameObject* o = scene.FindIncludingInactive(name);
    assert(o && "the activities are built before the way-finding");
    return *o;
}

// The pivot is the middle of the sign, so `pos` is its centre and not a corner.
GameObject& Sign(Scene& scene, GameObject& parent, const std::string& name, const GoalLook& look,
                 glm::vec2 anchor, glm::vec2 pos, float size) {
    GameObject& o = UiNode(scene, parent, name, anchor, {0.5f, 0.5f}, pos, glm::vec2(size));
    Icon(o, look.icon, look.colour);
    return o;
}

// A yard reaches this far from its middle; its way out is this far along the road in, m.
constexpr float kYardRadius = 30.0f;
// Must stay larger than kYardRadius: at 36 m the exit marker lies 6 m outside the 30 m circle,
// whereas at 30 m or less it would sit within the yard it leads out of.
constexpr float kYardExit = 36.0f;

GoalTracker& Tracker(Scene& scene, const WorldModel& world, const TruckSet& trucks) {
    auto& t = scene.CreateObject("GoalTracker").AddComponent<GoalTracker>();
    // Slot n holds truck number n + 1, the same order as in TruckSet.
    for (int n = 0; n < kTrucks; ++n) t.trucks[n] = trucks.trucks[n];
    t.warehouse = &Find(scene, "WarehouseMissionBox");
    t.cargoDropOff = &Find(scene, "MissionBoxEnd");
    t.brickYard = &Find(scene, "ConstructionMissionBox");
    t.siteDropOff = &Find(scene, "ConstructionMissionBoxEnd");
    // The first drop-off has no number in its name and the others count from 2, so r = 1 looks for
    // the name ending in 2 and r = 4 for the one ending in 5.
    for (int r = 0; r < 5; ++r)
        t.quickDropOffs[r] =
            &Find(scene, r == 0 ? "quickDeliveryEndObject"
                                : "quickDeliveryEndObject" + std::to_string(r + 1));
    for (GasStationBox* s : scene.FindObjectsOfType<GasStationBox>(true))
        t.gasStations.emplace_back(&s->gameObject());
    t.fuel = scene.FindObjectOfType<FuelTimer>(true);
    // Buildings stand behind a yard's middle: from inside it, the way out is the road in.
    const auto nodes = Nodes();
    // The index i is also the node's id for ExitDirection(), so nodes of other kinds are skipped
    // inside the loop rather than filtered out beforehand.
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].kind != NodeKind::Place) continue;
        const glm::vec2 out = world.roads.ExitDirection(static_cast<int>(i));
        const glm::vec3 centre = world.terrain.Ground(nodes[i].p);
        GameObject& exit =
            scene.CreateObject("YardExit" + std::string(nodes[i].name), &t.gameObject());
        // The height is sampled again at the exit itself, as the ground there can differ from the
        // middle of the yard.
        exit.transform().setPosition(world.terrain.Ground(nodes[i].p + kYardExit * out));
        t.yards.push_back({centre, kYardRadius, &exit});
    }
    // The arrow aim is optional. Where the scene has one, it follows the same tracker as the
    // compass, so the two point to the same goal.
    if (auto* aim = scene.FindObjectOfType<MissionArrowAim>(true)) aim->tracker = &t;
    return t;
}

void Compass(Scene& scene, const HudRefs& hud, GoalTracker& tracker) {
    const CompassDesc& d = kCompass;
    GameObject& panel =
        UiNode(scene, *hud.compassSlot, "Compass", {0.5f, 1}, {0.5f, 1}, {0, 0}, d.size);
    AddPlate(panel, kCorner, kPlate);
    GameObject& face = UiNode(scene, panel, "Dial", {0, 0.5f}, {0.5f, 0.5f},
                              {8.0f + 0.5f * d.dial, 0}, glm::vec2(d.dial));
    AddPlate(face, 0.5f * d.dial, {0, 0, 0, 0.45f});
    GameObject& arrow =
        UiNode(scene, face, "Arrow", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, glm::vec2(0.8f * d.dial));
    Icon(arrow, HudIcons::CompassArrow(), kAccent);
    auto& c = panel.AddComponent<CompassDisplay>();
    c.tracker = &tracker;
    // The component is handed the arrow as its dial, not the round plate behind it.
    c.dial = &arrow;
    c.panel = &panel;
    // The dial starts 8 units in and has 8 more after it, hence 16 plus its width. The sign, name
    // and distance are all laid out from this edge.
    const float left = 16.0f + d.dial;
    // The signs share one spot, so they can be read only one at a time. The loop starts at 1 and
    // leaves slot 0 unfilled.
    for (int k = 1; k < kGoalKinds; ++k)
        c.signs[k] = &Sign(scene, panel, "Sign" + std::to_string(k), LookOf(GoalKind(k)), {0, 0.5f},
                           {left + 0.5f * d.sign, 17.0f}, d.sign);
    // The width is what remains after the dial and sign, ending 8 units short of the panel's right
    // edge.
    GameObject& name =
        UiNode(scene, panel, "Name", {0, 0.5f}, {0, 0.5f}, {left + d.sign + 8.0f, 17.0f},
               {d.size.x - left - d.sign - 16.0f, 30});
    c.nameText = &AddLabel(scene, name, "Text", "", kSmallText, TextAlign::MiddleLeft, kInk);
    // The lower row: this box spans -39 to 1 about the panel's middle and the name spans 2 to 32,
    // so the two do not overlap.
    GameObject& distance = UiNode(scene, panel, "Distance", {0, 0.5f}, {0, 0.5f}, {left, -19.0f},
                                  {d.size.x - left - 12.0f, 40});
    c.distanceText =
        &AddLabel(scene, distance, "Text", "", kBodyText * 1.15f, TextAlign::MiddleLeft, kAccent);
    c.payText = hud.payText;
}

// A map of the world under `parent`: its picture, a pin on every activity point, a ring
// on the goal and the truck's marker on top.
MapView& Map(Scene& scene, GameObject& parent, const char* name, const WorldModel& world,
             GoalTracker& tracker, float side, float pin, float truck, float span) {
    // The world is the same in every build of the scene: one picture serves them all.
    static const ImagePtr picture = MapPicture(world, 512);
    GameObject& o =
        UiNode(scene, parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, glm::vec2(side));
    auto& img = o.AddComponent<Image>();
    img.sprite = picture;
    img.cornerRadius = 14.0f;
    img.raycastTarget = false;
    auto& view = o.AddComponent<MapView>();
    view.tracker = &tracker;
    view.map = &img;
    view.worldHalfSize = kHalfSize;
    view.viewSpan = span;
    // Pairs a place in the world with its marker on this map. The number is read before the push,
    // so the first pin is Pin1. Markers start at the centre of the map.
    auto add = [&](GameObject& place, const GoalLook& look) {
        GameObject& m = Sign(scene, o, "Pin" + std::to_string(view.pins.size() + 1), look,
                             {0.5f, 0.5f}, {0, 0}, pin);
        view.pins.push_back({&place, &m});
    };
    // The references are dereferenced at once, so Tracker() must have filled them before a map is
    // built.
    add(*tracker.warehouse.get(), LookOf(GoalKind::Warehouse));
    add(*tracker.cargoDropOff.get(), LookOf(GoalKind::CargoDropOff));
    add(*tracker.brickYard.get(), {HudIcons::Bricks(), kSiteColour});
    add(*tracker.siteDropOff.get(), LookOf(GoalKind::SiteDropOff));
    // The start of the quick deliveries is not among the tracker's places, so it is looked up by
    // name.
    add(Find(scene, "QuickDeliveryQuestionBoxes"), {HudIcons::Clock(), kQuickStartColour});
    for (const ObjectRef& q : tracker.quickDropOffs) add(*q.get(), LookOf(GoalKind::QuickDropOff));
    for (const ObjectRef& s : tracker.gasStations) add(*s.get(), LookOf(GoalKind::GasStation));
    // The ring and then the truck are created after the pins; keep this order, as the truck's
    // marker belongs on top. At 1.7 times the pin's size the ring goes round it: a pin of 20 gets
    // a ring of 34.
    view.goalMarker =
        &Sign(scene, o, "GoalRing", {HudIcons::GoalRing(), kInk}, {0.5f, 0.5f}, {0, 0}, pin * 1.7f);
    view.truckMarker =
        &Sign(scene, o, "Truck", {HudIcons::Pointer(), kInk}, {0.5f, 0.5f}, {0, 0}, truck);
    return view;
}

void Minimap(Scene& scene, const HudRefs& hud, const WorldModel& world, GoalTracker& tracker) {
    const MinimapDesc& d = kMinimap;
    GameObject& frame =
        UiNode(scene, *hud.canvas, "Minimap", {1, 1}, {1, 1}, d.at, glm::vec2(d.side + 8.0f));
    // The frame is 8 units larger than the map, a border of 4 on each side. The radius of 18 is
    // the map's 14 plus that border, which keeps the two corners parallel.
    AddPlate(frame, 18.0f, kPlate);
    Map(scene, frame, "Map", world, tracker, d.side, d.pin, d.truck, d.span);
}

void Popups(Scene& scene, const HudRefs& hud) {
    const PopupDesc& d = kPopups;
    auto& popups = hud.canvas->AddComponent<MoneyPopups>();
    popups.lineSpacing = d.lineSpacing;
    // All slots are created at the same position; the spacing between lines is left to the
    // component.
    for (int i = 0; i < d.slots; ++i) {
        GameObject& o = UiNode(scene, *hud.canvas, "MoneyPopup" + std::to_string(i + 1), {0, 1},
                               {0, 1}, d.at, d.size);
        Text& text = AddLabel(scene, o, "Text", "", kBodyText, TextAlign::MiddleLeft, kInk);
        text.gameObject().GetComponent<RectTransform>()->pivot = {0, 0.5f};  // swells rightwards
        popups.slots.emplace_back(&text);
    }
    // Takes its loss and gain colours from the popups, so the balance and the popup lines match.
    // The popups must therefore be made first.
    auto& look = hud.canvas->AddComponent<BalanceLook>();
    look.goldText = hud.goldText;
    look.debtNote = hud.debtNote;
    look.swellNode = hud.goldBox;
    look.normalColor = kAccent;
    look.lossColor = popups.lossColor;
    look.gainColor = popups.gainColor;
}

void Hints(Scene& scene, const HudRefs& hud, GoalTracker& tracker) {
    const HintDesc& d = kHint;
    // Stretched along the bottom between the controls, so it fits any width of screen.
    GameObject& banner =
        UiNode(scene, *hud.canvas, "FirstVisitHint", {0, 0}, {0.5f, 0},
               {0.5f * (d.left - d.right), d.fromBottom}, {-(d.left + d.right), d.height});
    // With the anchors at both sides, the size is added to the parent's width and the position
    // shifts the centre. For a width of 1280, left 300 and right 200, the banner is 780 wide,
    // centred at 690, and runs from 300 to 1080.
    banner.GetComponent<RectTransform>()->anchorMax = {1, 0};
    AddPlate(banner, kCorner, {0.06f, 0.08f, 0.11f, 0.86f}).raycastTarget = true;
    GameObject& words =
        UiNode(scene, banner, "Words", {0, 0}, {0, 0.5f}, {18, 0}, {-(d.skip.x + 30.0f), -12.0f});
    // Stretched both ways inside the banner. The text begins 18 units in and ends skip.x + 12 from
    // the right edge, so with a button 90 wide it stops at 102 and does not run under it.
    words.GetComponent<RectTransform>()->anchorMax = {1, 1};
    words.GetComponent<RectTransform>()->anchorMin = {0, 0};
    Text& text = AddLabel(scene, words, "Text", "", 0.9f * kSmallText, TextAlign::MiddleLeft, kInk);
    text.wrap = true;
    Button& skip = TextButton(scene, banner, "Skip", "SKIP", {1, 0.5f},
                              {-6.0f - 0.5f * d.skip.x, 0}, d.skip, kPlateEdge);
    // Sits on an object of its own, so hiding the banner does not switch the component off with
    // it.
    auto& hints = scene.CreateObject("FirstVisitHints").AddComponent<FirstVisitHints>();
    hints.tracker = &tracker;
    hints.panel = &banner;
    hints.text = &text;
    // The method is bound by its name as a string, so renaming Skip in FirstVisitHints needs the
    // same change here.
    skip.onClick.AddListener(&hints, "Skip");
}

}  // namespace

void BuildWayfinding(Scene& scene, const HudRefs& hud, const WorldModel& world,
                     const TruckSet& trucks) {
    GoalTracker& tracker = Tracker(scene, world, trucks);
    Compass(scene, hud, tracker);
    Minimap(scene, hud, world, tracker);
    const PauseMapDesc& p = kPauseMap;
    // This map gets its own pins and markers but shares the tracker and the picture with the
    // minimap.
    Map(scene, *hud.pauseMapSlot, "WorldMap", world, tracker, p.side, p.pin, p.truck, 0.0f);
    Popups(scene, hud);
    Hints(scene, hud, tracker);
}

}  // namespace gh::ow
