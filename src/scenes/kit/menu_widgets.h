#pragma once
#include <glm/glm.hpp>
#include <string>

#include "scenes/kit/menu_style.h"

namespace gh {

class Button;
class Canvas;
class Component;
class GameObject;
class Scene;
class Slider;

/// A root canvas for the 1280 x 720 layout; a higher `sortOrder` draws on top.
GameObject& AddCanvasRoot(Scene& scene, const std::string& name, int sortOrder);

/// A node stretched over the whole of its parent.
GameObject& FillNode(Scene& scene, GameObject& parent, const std::string& name);

/// The veil a scene fades in from, over everything else on a canvas of its own. The menu and
/// the levels fade the first opacity group of their scene, so build it before any other.
GameObject& AddFadeVeil(Scene& scene);

/// A rounded button with a centred label, as a list of named fields.
struct ButtonDesc {
    std::string name;
    glm::vec2 anchor{0.5f};  ///< on the parent, 0..1 from the bottom left
    glm::vec2 pos{0.0f};     ///< the centre's offset from the anchor
    glm::vec2 size{200.0f, 96.0f};
    std::string label;
    glm::vec4 face = menu_style::kPrimary;
    /// A click runs `operation` on `target`; no binding while `target` is null (buttons the
    /// caller wires itself).
    Component* target = nullptr;
    const char* operation = nullptr;
    float fontSize = menu_style::kBodyText;
};

Button& AddButton(Scene& scene, GameObject& parent, const ButtonDesc& desc);

/// A dimmed full-screen backing that takes every press, with a panel of `size` in its
/// middle (returned in `panel`). Returns the backing, the object to show and hide.
GameObject& AddModal(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 size,
                     GameObject*& panel);

/// A line of text on a panel, `pos` its centre from the panel's top middle.
void AddCaption(Scene& scene, GameObject& panel, const std::string& name, glm::vec2 pos,
                glm::vec2 size, const std::string& text, float fontSize, const glm::vec4& colour,
                bool centred = false);

/// What a loading screen is made of.
struct LoadingScreenParts {
    GameObject* screen = nullptr;  ///< hidden until a loader shows it
    Slider* bar = nullptr;         ///< follows the load, 0..1
};

/// A full-screen loading screen with a progress bar, under a canvas of its own drawn over
/// the scene's other panels.
LoadingScreenParts BuildLoadingScreen(Scene& scene, const std::string& caption);

}  // namespace gh
