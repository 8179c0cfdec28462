#pragma once
#include <glm/glm.hpp>

namespace gh {

/// Where things are in the menu: the designer's numbers (UI in reference units of the
/// 1280 x 720 canvas, the garage yard in metres).
struct MenuLayout {
    // The three screens, side by side inside the sliding container.
    float screenSpacing = 1280.0f;

    // Main screen: a column of buttons on the left, the truck on its stand to the right.
    glm::vec2 titlePos{60.0f, -96.0f};  ///< from the top left
    // The column keeps a margin under QUIT as wide as the gaps between the buttons.
    glm::vec2 mainButton{360.0f, 96.0f};
    float mainColumnX = 240.0f;   ///< from the left edge
    float mainColumnTop = 44.0f;  ///< first button, from the middle
    float mainColumnStep = 108.0f;

    // Level select: a grid of tiles.
    int levelColumns = 4;
    glm::vec2 levelTile{250.0f, 124.0f};
    float levelGap = 16.0f;
    glm::vec2 levelGridCentre{0.0f, -66.0f};

    // Shop: browse arrows either side of the truck, the truck's card on the left, the
    // buy / select / drive buttons along the bottom under the truck.
    float truckScreenX = 250.0f;  ///< where the stand shows, from the middle of the screen
    glm::vec2 browseButton{112.0f, 150.0f};
    float browseOffset = 320.0f;
    glm::vec2 cardSize{340.0f, 440.0f};
    glm::vec2 pickerSize{300.0f, 150.0f};
    glm::vec2 actionButton{330.0f, 110.0f};
    float actionY = 84.0f;
    float actionGap = 360.0f;

    // Fixed over the screens: the gold at the top right, below the banner's strip.
    glm::vec2 goldPos{-30.0f, -100.0f};
    glm::vec2 goldSize{270.0f, 72.0f};
    glm::vec2 backButton{200.0f, 96.0f};
    glm::vec2 backPos{130.0f, -140.0f};

    // The garage yard: the stand at the origin, the camera looking at it from the front.
    float standRadius = 4.7f;
    float standHeight = 0.45f;
    float standSpin = 10.0f;       ///< degrees a second while nobody drags it
    float standStartYaw = 215.0f;  ///< the truck shows its front three-quarter
    glm::vec3 cameraPos{-1.8f, 3.5f, -14.2f};
    glm::vec3 cameraTarget{-3.2f, 1.6f, 0.0f};
    float cameraFov = 42.0f;
};

inline const MenuLayout& TheMenuLayout() {
    static const MenuLayout layout;
    return layout;
}

}  // namespace gh
