#pragma once
#include <array>

namespace gh {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace gh

namespace gh::ow {

/// Every HUD and panel object the open world's components are wired to. Buttons are
/// returned unbound: the activities are built after the HUD and bind them.
struct HudRefs {
    GameObject* canvas = nullptr;
    // Controls.
    GameObject* forward = nullptr;  ///< the working pedals ("Forward", "Backward")
    GameObject* backward = nullptr;
    GameObject* forwardFake = nullptr;  ///< inert look-alikes shown on an empty tank
    GameObject* backwardFake = nullptr;
    GameObject* volanButton = nullptr;
    GameObject* leftRightButtons = nullptr;
    std::array<GameObject*, 3> cameraButtons{};
    // Read-outs.
    Text* goldText = nullptr;
    GameObject* goldBox = nullptr;  ///< the gold number's box, pivoted at its left
    Text* debtNote = nullptr;       ///< beside the gold while it is below zero
    Text* cargoText = nullptr;
    Text* payText = nullptr;            ///< what the load on board pays
    GameObject* compassSlot = nullptr;  ///< the top centre, where the compass goes
    GameObject* fuelGauge = nullptr;    ///< carries the gauge Image (FuelTimer goes here)
    GameObject* fuelSign = nullptr;
    GameObject* lowFuelSign = nullptr;
    GameObject* tankFullSign = nullptr;
    GameObject* boostBar = nullptr;  ///< carries the bar Image (Boost goes here)
    Image* boostFill = nullptr;
    GameObject* boostButton = nullptr;
    GameObject* boostButtonFake = nullptr;
    GameObject* countdown = nullptr;
    Text* clockText = nullptr;
    // Scene-wide buttons.
    GameObject* pauseButton = nullptr;
    GameObject* musicButton = nullptr;
    GameObject* noMusicButton = nullptr;
    // Panels and their buttons.
    GameObject* pauseMenu = nullptr;
    GameObject* pauseMapSlot = nullptr;  ///< the pause panel's map goes here
    Button* resumeButton = nullptr;
    Button* restartButton = nullptr;
    Button* menuButton = nullptr;
    Button* privacyButton = nullptr;
    GameObject* constructionPanel = nullptr;
    Button* constructionClose = nullptr;
    GameObject* firstConstructionPanel = nullptr;
    Button* firstConstructionClose = nullptr;
    GameObject* lastConstructionPanel = nullptr;
    Button* lastConstructionClose = nullptr;
    GameObject* quickOffer = nullptr;
    Button* quickAccept = nullptr;
    Button* quickDecline = nullptr;
    GameObject* quickDone = nullptr;
    Button* quickDoneClose = nullptr;
    GameObject* timeUp = nullptr;
    Button* timeUpClose = nullptr;
    GameObject* refill = nullptr;
    Button* refillPay = nullptr;
    Button* refillMenu = nullptr;
    GameObject* refillConfirmed = nullptr;
    Button* refillConfirmedClose = nullptr;
    GameObject* ratePanel = nullptr;
    Button* rateButton = nullptr;
    Button* rateClose = nullptr;
};

/// The driving HUD with the open world's read-outs and buttons.
HudRefs BuildHud(Scene& scene);
/// The panels over the HUD: pause, construction, quick delivery, refill and rating; each
/// starts hidden.
void BuildPanels(Scene& scene, HudRefs& hud);

}  // namespace gh::ow
