#pragma once

namespace gh {

class GameObject;
class Scene;

/// The house network's promotions drawn as UI in `scene`; `promotion` picks the message
/// (any number, taken round the list). Each returns the root object it made.
/// A strip across the top of the screen, the full width, over the scene's own UI.
GameObject& BuildHouseBanner(Scene& scene, int promotion);
/// A full-screen card with a close button that removes it.
GameObject& BuildHouseInterstitial(Scene& scene, int promotion);

}  // namespace gh
