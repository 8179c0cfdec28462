#pragma once
#include <glm/glm.hpp>

#include "engine/core/image_data.h"

namespace gh {

class Button;
class GameObject;
class Scene;

/// The pause panel of every driving scene, one design: a dimmed screen that takes the
/// pointers, a box with a blue title bar ("PAUSED" and its sign), "The road will wait.",
/// a wide RESUME and RESTART and MENU side by side under it. A scene may ask for room at
/// the box's left (the open world's map) and under the buttons (a link).
struct PausePanelDesc {
    ImagePtr sign;           ///< on the title bar; none when null
    float sideWidth = 0.0f;  ///< room at the left of the buttons' column
    float sideHeight = 0.0f;
    float roomBelow = 0.0f;  ///< under RESTART and MENU
};

/// Where the parts stand, in reference units of the box (x from its left, y from its
/// bottom), so a scene can add its own beside them.
struct PausePanel {
    GameObject* root = nullptr;  ///< stretched over `canvas`; starts hidden
    GameObject* box = nullptr;   ///< named "Box"
    Button* resume = nullptr;    ///< named "Resume", "Restart", "Menu"
    Button* restart = nullptr;
    Button* menu = nullptr;
    glm::vec2 size{0.0f};
    float columnX = 0.0f;  ///< the buttons' column
    float columnWidth = 0.0f;
    float bodyBottom = 0.0f;  ///< from the top: where the words end
    float resumeTop = 0.0f;   ///< from the bottom: the top of RESUME
};

PausePanel BuildPausePanel(Scene& scene, GameObject& canvas, const PausePanelDesc& desc);

}  // namespace gh
