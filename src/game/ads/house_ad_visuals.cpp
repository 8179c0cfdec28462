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
#include "game/ads/house_ad_network.h"

namespace gh {

namespace {

struct Promotion {
    const char* headline;
    const char* body;
    glm::vec4 accent;
};

constexpr glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

const std::array<Promotion, 6> kPromotions{{
    {"Truck 14 is waiting in the garage", "The heaviest hauler of them all, for 6100 gold.",
     Rgb(200, 48, 40)},
    {"Twelve cargo missions", "Pick up at the warehouse, deliver, earn 1000 gold a load.",
     Rgb(40, 92, 176)},
    {"Build the town", "Haul material to the site and raise nine apartment blocks.",
     Rgb(238, 184, 40)},
    {"Quick delivery", "Beat the clock on five routes and take home 1100 gold.",
     Rgb(56, 140, 72)},
    {"Charge the boost", "Fill the bar and push your top speed from 50 to 240.",
     Rgb(232, 112, 32)},
    {"Twelve career levels", "Hills, bridges and water crossings: how far can you haul?",
     Rgb(120, 72, 168)},
}};

const Promotion& PromotionAt(int n) {
    const int size = static_cast<int>(kPromotions.size());
    return kPromotions[static_cast<size_t>(((n % size) + size) % size)];
}

// Ads draw above every canvas of the game.
constexpr int kBannerSortOrder = 1000;
constexpr int kInterstitialSortOrder = 1001;
constexpr float kBannerHeight = 72.0f;  // reference units; the network's smart-banner height

GameObject& CanvasObject(Scene& scene, const char* name, int sortOrder) {
    GameObject& root = scene.CreateObject(name);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().sortOrder = sortOrder;
    return root;
}

RectTransform& Element(GameObject& o) { return o.AddComponent<RectTransform>(); }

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
    rt.anchorMin = {0.0f, 1.0f};
    rt.anchorMax = {1.0f, 1.0f};
    rt.pivot = {0.5f, 1.0f};
    rt.sizeDelta = {0.0f, kBannerHeight};
    strip.AddComponent<Image>().color = glm::vec4(0.08f, 0.09f, 0.11f, 0.92f);

    GameObject& band = scene.CreateObject("Accent", &strip);
    RectTransform& brt = Element(band);
    brt.anchorMin = {0.0f, 0.0f};
    brt.anchorMax = {0.0f, 1.0f};
    brt.pivot = {0.0f, 0.5f};
    brt.sizeDelta = {16.0f, 0.0f};
    band.AddComponent<Image>().color = p.accent;

    Text& line = Label(scene, strip, "Message", std::string(p.headline) + " - " + p.body, 26.0f,
                       false);
    line.outlineWidth = 1.5f;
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

    GameObject& card = scene.CreateObject("Card", &backdrop);
    RectTransform& crt = Element(card);
    crt.sizeDelta = {880.0f, 440.0f};
    Image& cardImage = card.AddComponent<Image>();
    cardImage.color = p.accent;
    cardImage.cornerRadius = 24.0f;

    GameObject& headline = scene.CreateObject("Headline", &card);
    RectTransform& hrt = Element(headline);
    hrt.anchorMin = {0.0f, 0.55f};
    hrt.anchorMax = {1.0f, 1.0f};
    hrt.sizeDelta = {-64.0f, 0.0f};
    Text& h = headline.AddComponent<Text>();
    h.text = p.headline;
    h.fontSize = 56.0f;
    h.bold = true;
    h.outlineWidth = 2.0f;

    GameObject& body = scene.CreateObject("Body", &card);
    RectTransform& brt = Element(body);
    brt.anchorMin = {0.0f, 0.0f};
    brt.anchorMax = {1.0f, 0.55f};
    brt.sizeDelta = {-96.0f, -48.0f};
    Text& b = body.AddComponent<Text>();
    b.text = p.body;
    b.fontSize = 34.0f;
    b.outlineWidth = 1.5f;

    GameObject& close = scene.CreateObject("Close", &root);
    RectTransform& xrt = Element(close);
    xrt.SetAnchor({1.0f, 1.0f});
    xrt.pivot = {1.0f, 1.0f};
    xrt.anchoredPosition = {-24.0f, -24.0f};
    xrt.sizeDelta = {96.0f, 96.0f};
    Image& closeImage = close.AddComponent<Image>();
    closeImage.color = glm::vec4(0.9f, 0.9f, 0.92f, 1.0f);
    closeImage.cornerRadius = 48.0f;
    Button& button = close.AddComponent<Button>();
    Label(scene, close, "X", "X", 48.0f, true).color = glm::vec4(0.1f, 0.1f, 0.12f, 1.0f);
    Ref<GameObject> ad(&root);
    button.onClick.AddListener([ad] {
        if (GameObject* o = ad.get()) o->Destroy();
    });
    return root;
}

}  // namespace gh
