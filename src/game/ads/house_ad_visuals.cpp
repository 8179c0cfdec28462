/*
 * Builds the adverts as trees of UI objects in a given scene, from a fixed table of promotions.
 * Each builder turns its number into a table entry, makes a root canvas with a high sort order,
 * and hangs images and texts below it in the entry's accent colour. Truck pictures are drawn on
 * first use and shared by later adverts. The caller gets the root, and destroying that root is how
 * an advert is taken down, as the interstitial's close button does.
 */
#include "game/ads/house_ad_visuals.h"

#include <array>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/pop_in.h"
#include "game/ads/house_ad_art.h"
#include "game/ads/house_ad_network.h"
#include "game/vehicle/truck_table.h"

namespace gh {

namespace {

struct Promotion {
    const char* headline;
    const char* body;
    const char* action;  ///< the call to action on the advert's button
    int truck;           ///< the truck it shows, 1..14
    glm::vec4 accent;
};

// Turns 0..255 channels into the 0..1 range with full opacity, so 200 becomes about 0.784. The
// float divisor matters, as integer division would give 0 for every value below 255.
constexpr glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// The order here is the order of serving, since the network's counter rises by one per advert. The
// size is part of the type: a new entry needs a larger number, and a number larger than the list
// leaves an entry with truck 0, for which PictureOf throws.
const std::array<Promotion, 6> kPromotions{{
    {"Truck 14 is waiting in the garage", "The heaviest hauler of them all, for 6100 gold.",
     "SEE IT IN THE GARAGE", 14, Rgb(200, 48, 40)},
    {"Twelve cargo missions", "Pick up at the warehouse, deliver, earn 1000 gold a load.",
     "HAUL A LOAD", 4, Rgb(40, 92, 176)},
    {"Build the town", "Haul material to the site and raise nine apartment blocks.",
     "START BUILDING", 12, Rgb(238, 184, 40)},
    {"Quick delivery", "Beat the clock on five routes and take home 1100 gold.",
     "BEAT THE CLOCK", 6, Rgb(56, 140, 72)},
    {"Charge the boost", "Fill the bar and push your top speed from 50 to 240.",
     "FLOOR IT", 2, Rgb(232, 112, 32)},
    {"Twelve career levels", "Hills, bridges and water crossings: how far can you haul?",
     "PLAY THE CAREER", 9, Rgb(120, 72, 168)},
}};

// The picture of a promotion's truck, drawn once and kept for the process.
ImagePtr PictureOf(int truck) {
    static std::array<ImagePtr, kTruckCount> pictures;
    // Truck numbers start at 1 and slots at 0, so truck 14 uses slot 13. A number outside the
    // table makes at() throw instead of reading past the array.
    ImagePtr& p = pictures.at(static_cast<size_t>(truck - 1));
    if (!p) p = TruckPicture(TruckByNumber(truck), 512, 256);
    return p;
}

const Promotion& PromotionAt(int n) {
    const int size = static_cast<int>(kPromotions.size());
    // The second remainder brings negative numbers into range, as C++ keeps the sign: with 6
    // entries, -1 gives -1, then 5, then 5, while 7 gives 1, then 7, then 1.
    return kPromotions[static_cast<size_t>(((n % size) + size) % size)];
}

// Ads draw above every canvas of the game.
constexpr int kBannerSortOrder = 1000;
// One above the banner, so a full-screen advert also covers a banner that is showing.
constexpr int kInterstitialSortOrder = 1001;
constexpr float kBannerHeight = 72.0f;  // reference units; the network's smart-banner height

// The name comes from HouseAdNetwork's public constants, so other code can find an advert's root
// in the scene by it.
GameObject& CanvasObject(Scene& scene, const char* name, int sortOrder) {
    GameObject& root = scene.CreateObject(name);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().sortOrder = sortOrder;
    return root;
}

RectTransform& Element(GameObject& o) { return o.AddComponent<RectTransform>(); }

// Spans the parent between two anchors, kept `lo` in from the lower-left and `hi` in from the
// upper-right (reference units).
void Between(RectTransform& rt, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 lo,
             glm::vec2 hi) {
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    // The size is relative to the anchored span and the position is that of a centred pivot. For
    // the banner's message, lo.x 170 and hi.x 250 give a width 420 less than the strip and a
    // centre moved by -40, which leaves exactly 170 free on the left and 250 on the right.
    rt.sizeDelta = -(lo + hi);
    rt.anchoredPosition = 0.5f * (lo - hi);
}

// The text fills its parent, so the parent's rectangle alone decides where it sits. It starts out
// white; the reference returned lets a caller set an outline or another colour in the same
// statement.
Text& Label(Scene& scene, GameObject& parent, const char* name, const std::string& text,
            float size, bool bold) {
    GameObject& o = scene.CreateObject(name, &parent);
    RectTransform& rt = Element(o);
    rt.Stretch();
    Text& t = o.AddComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.bold = bold;
    t.color = glm::vec4(1.0f);
    return t;
}

}  // namespace

GameObject& BuildHouseBanner(Scene& scene, int promotion) {
    const Promotion& p = PromotionAt(promotion);
    GameObject& root = CanvasObject(scene, HouseAdNetwork::kBannerObject, kBannerSortOrder);

    GameObject& strip = scene.CreateObject("Strip", &root);
    RectTransform& rt = Element(strip);
    // Both anchors lie on the top edge and the pivot is at the top, so the strip spans the full
    // width and hangs down by its height. A width delta of 0 means no wider or narrower than the
    // screen.
    rt.anchorMin = {0.0f, 1.0f};
    rt.anchorMax = {1.0f, 1.0f};
    rt.pivot = {0.5f, 1.0f};
    rt.sizeDelta = {0.0f, kBannerHeight};
    strip.AddComponent<Image>().color = glm::vec4(0.08f, 0.09f, 0.11f, 0.94f);

    GameObject& band = scene.CreateObject("Accent", &strip);
    RectTransform& brt = Element(band);
    brt.anchorMin = {0.0f, 0.0f};
    brt.anchorMax = {0.0f, 1.0f};
    brt.pivot = {0.0f, 0.5f};
    brt.sizeDelta = {150.0f, 0.0f};
    band.AddComponent<Image>().color = p.accent;
    // The truck drives out of the accent into the strip.
    GameObject& truck = scene.CreateObject("Truck", &strip);
    RectTransform& trt = Element(truck);
    trt.SetAnchor({0.0f, 0.5f});
    trt.pivot = {0.0f, 0.5f};
    trt.anchoredPosition = {14.0f, 0.0f};
    // Twice as wide as high, 128 by 64 here, to match the 512 by 256 picture; another ratio would
    // distort the truck. The 8 units taken off leave 4 free above and below.
    trt.sizeDelta = {2.0f * (kBannerHeight - 8.0f), kBannerHeight - 8.0f};
    truck.AddComponent<Image>().sprite = PictureOf(p.truck);

    GameObject& message = scene.CreateObject("Message", &strip);
    RectTransform& mrt = Element(message);
    // The left inset clears the 150-wide accent by 20. The right inset clears the action pill,
    // which takes 16 + 220 = 236 units, by 14. Widening either neighbour means changing these too.
    Between(mrt, {0.0f, 0.0f}, {1.0f, 1.0f}, {170.0f, 0.0f}, {250.0f, 0.0f});
    Text& line = message.AddComponent<Text>();
    line.text = std::string(p.headline) + " - " + p.body;
    line.fontSize = 26.0f;
    line.color = glm::vec4(1.0f);
    line.outlineWidth = 1.5f;

    GameObject& action = scene.CreateObject("Action", &strip);
    RectTransform& art = Element(action);
    art.SetAnchor({1.0f, 0.5f});
    art.pivot = {1.0f, 0.5f};
    art.anchoredPosition = {-16.0f, 0.0f};
    art.sizeDelta = {220.0f, kBannerHeight - 20.0f};
    Image& pill = action.AddComponent<Image>();
    pill.color = p.accent;
    // Half the pill's own height, 26 of 52, which makes its ends full half circles. It must follow
    // the height set above.
    pill.cornerRadius = 0.5f * (kBannerHeight - 20.0f);
    Label(scene, action, "Text", "PLAY NOW", 24.0f, true).outlineWidth = 1.0f;
    return root;
}

GameObject& BuildHouseInterstitial(Scene& scene, int promotion) {
    const Promotion& p = PromotionAt(promotion);
    GameObject& root =
        CanvasObject(scene, HouseAdNetwork::kInterstitialObject, kInterstitialSortOrder);

    // The backdrop takes every pointer, so nothing below reacts while the ad shows.
    GameObject& backdrop = scene.CreateObject("Backdrop", &root);
    Element(backdrop).Stretch();
    backdrop.AddComponent<Image>().color = glm::vec4(0.05f, 0.06f, 0.08f, 0.96f);

    // A card: the truck on a sky over a strip of country on the left, the offer on the right.
    GameObject& card = scene.CreateObject("Card", &backdrop);
    RectTransform& crt = Element(card);
    crt.sizeDelta = {1040.0f, 520.0f};
    Image& cardImage = card.AddComponent<Image>();
    cardImage.color = glm::vec4(0.11f, 0.13f, 0.17f, 1.0f);
    cardImage.cornerRadius = 28.0f;
    card.AddComponent<PopIn>();

    // Makes a coloured rectangle with the same inset on opposite sides. When both anchors are the
    // same point and the inset is 0, the result has no size, and the caller must set one
    // afterwards, as the name plate and the tag do.
    auto panel = [&](GameObject& parent, const char* name, glm::vec2 anchorMin,
                     glm::vec2 anchorMax, glm::vec2 inset, const glm::vec4& colour, float corner) -> GameObject& {
        GameObject& o = scene.CreateObject(name, &parent);
        Between(Element(o), anchorMin, anchorMax, inset, inset);
        Image& im = o.AddComponent<Image>();
        im.color = colour;
        im.cornerRadius = corner;
        return o;
    };
    // 52% of the 1040-wide card less 20 on each side is about 501 by 480 units, just enough for
    // the 480-wide truck. The offer starts at the same 0.52, so the two fractions must move
    // together.
    GameObject& scenePanel = panel(card, "Picture", {0.0f, 0.0f}, {0.52f, 1.0f}, {20.0f, 20.0f},
                                   Rgb(120, 170, 226), 20.0f);
    panel(scenePanel, "Field", {0.0f, 0.0f}, {1.0f, 0.42f}, {0.0f, 0.0f}, Rgb(132, 176, 92), 20.0f);
    // Same colour as the field but with square corners, laid over its upper part to hide the
    // rounded top corners. The field's lower corners stay round to match the picture panel.
    panel(scenePanel, "Horizon", {0.0f, 0.3f}, {1.0f, 0.42f}, {0.0f, 0.0f}, Rgb(132, 176, 92), 0.0f);
    panel(scenePanel, "Track", {0.0f, 0.12f}, {1.0f, 0.26f}, {0.0f, 0.0f}, Rgb(176, 146, 104), 0.0f);
    GameObject& truck = scene.CreateObject("Truck", &scenePanel);
    RectTransform& trt = Element(truck);
    trt.SetAnchor({0.5f, 0.06f});
    trt.pivot = {0.5f, 0.0f};
    trt.sizeDelta = {480.0f, 240.0f};  // the picture's own shape
    truck.AddComponent<Image>().sprite = PictureOf(p.truck);
    GameObject& plate = panel(scenePanel, "NamePlate", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f},
                              glm::vec4(0.08f, 0.09f, 0.11f, 0.85f), 14.0f);
    // Anchored to the picture's top-left corner with the pivot there as well, so the offset moves
    // the plate 16 units in from both edges.
    RectTransform& prt = *plate.GetComponent<RectTransform>();
    prt.pivot = {0.0f, 1.0f};
    prt.anchoredPosition = {16.0f, -16.0f};
    prt.sizeDelta = {230.0f, 48.0f};
    Label(scene, plate, "Text", TruckByNumber(p.truck).name, 28.0f, true).color = p.accent;

    GameObject& offer = scene.CreateObject("Offer", &card);
    Between(Element(offer), {0.52f, 0.0f}, {1.0f, 1.0f}, {24.0f, 24.0f}, {28.0f, 24.0f});
    GameObject& tag = panel(offer, "Tag", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, p.accent, 12.0f);
    RectTransform& tagRt = *tag.GetComponent<RectTransform>();
    tagRt.pivot = {0.0f, 1.0f};
    tagRt.sizeDelta = {210.0f, 40.0f};
    Label(scene, tag, "Text", "GRAVELHAUL", 24.0f, true);

    GameObject& headline = scene.CreateObject("Headline", &offer);
    RectTransform& hrt = Element(headline);
    // The offer is 520 - 48 = 472 high, so the 0.88 anchor lies at about 415, below the tag, whose
    // lower edge is at 432. The body's anchors take over at 0.5 and end at 0.24, about 113, above
    // the 84-high action.
    hrt.anchorMin = {0.0f, 0.5f};
    hrt.anchorMax = {1.0f, 0.88f};
    Text& h = headline.AddComponent<Text>();
    h.text = p.headline;
    h.fontSize = 46.0f;
    h.bold = true;
    h.outlineWidth = 2.0f;

    GameObject& body = scene.CreateObject("Body", &offer);
    RectTransform& brt = Element(body);
    brt.anchorMin = {0.0f, 0.24f};
    brt.anchorMax = {1.0f, 0.5f};
    Text& b = body.AddComponent<Text>();
    b.text = p.body;
    b.fontSize = 30.0f;
    b.color = glm::vec4(0.86f, 0.88f, 0.92f, 1.0f);

    GameObject& action = panel(offer, "Action", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, p.accent, 36.0f);
    RectTransform& art = *action.GetComponent<RectTransform>();
    art.pivot = {0.5f, 0.0f};
    // The anchors already span the offer's width, so only the height is given.
    art.sizeDelta = {0.0f, 84.0f};
    Label(scene, action, "Text", p.action, 32.0f, true).outlineWidth = 1.5f;

    // A child of the root rather than of the card, so its anchors refer to the screen corner and
    // not the card's.
    GameObject& close = scene.CreateObject("Close", &root);
    RectTransform& xrt = Element(close);
    xrt.SetAnchor({1.0f, 1.0f});
    xrt.pivot = {1.0f, 1.0f};
    xrt.anchoredPosition = {-24.0f, -24.0f};
    xrt.sizeDelta = {96.0f, 96.0f};
    Image& closeImage = close.AddComponent<Image>();
    closeImage.color = glm::vec4(0.9f, 0.9f, 0.92f, 1.0f);
    // Half of the 96-unit side, which makes the button a circle.
    closeImage.cornerRadius = 48.0f;
    Button& button = close.AddComponent<Button>();
    Label(scene, close, "X", "X", 48.0f, true).color = glm::vec4(0.1f, 0.1f, 0.12f, 1.0f);
    // The listener holds a Ref instead of the local reference and tests it on each press, so a
    // press after the advert has gone does nothing. Destroying the root takes the backdrop, the
    // card and this button with it.
    Ref<GameObject> ad(&root);
    button.onClick.AddListener([ad] {
        if (GameObject* o = ad.get()) o->Destroy();
    });
    return root;
}

}  // namespace gh
