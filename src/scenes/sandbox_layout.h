#pragma once
#include <array>
#include <glm/glm.hpp>

namespace gh {

/// What the Sandbox adds to the test track, in metres; the track's own layout is beside it.
struct SandboxLayout {
    int truck = 1;  ///< the truck "Sandbox" starts with

    // Sun and sky.
    glm::vec3 sunEuler{48.0f, -38.0f, 0.0f};  ///< degrees; the sun shines along its +Z
    float sunIntensity = 0.95f;
    float farClip = 1500.0f;
    float fogStart = 220.0f;
    float fogEnd = 1450.0f;

    // Gravel lanes drawn over the grass: x from, x to, z from, z to.
    std::array<glm::vec4, 6> lanes{{
        {-7.0f, 7.0f, -540.0f, 320.0f},      // runway
        {73.0f, 87.0f, -540.0f, -436.0f},    // up to the ramp
        {133.0f, 147.0f, -540.0f, -436.0f},  // up to the slope
        {193.0f, 207.0f, -540.0f, -452.0f},  // up to the bumps
        {-94.0f, 210.0f, -556.0f, -540.0f},  // the apron joining the lanes' starts
        {-94.0f, -66.0f, -540.0f, -522.0f},  // into the mud
    }};
    float laneLift = 0.03f;  ///< above the ground, against z-fighting

    // Hills beyond the track's ground, for a horizon.
    float hillsHalfSize = 1640.0f;  // a whole number of cells from the ground's edge
    float hillsCell = 80.0f;
    float hillsHeight = 120.0f;

    // Trees scattered round the track, kept off the lanes and features.
    int trees = 260;
    uint32_t treeSeed = 11;
    float treeArea = 560.0f;  ///< half size of the square they are scattered in
    // Boxes (x from, x to, z from, z to) kept clear of trees and props.
    std::array<glm::vec4, 5> clear{{
        {-110.0f, 230.0f, -575.0f, -280.0f},  // the features and the apron
        {-20.0f, 20.0f, -575.0f, 340.0f},     // the runway
        {290.0f, 390.0f, 290.0f, 390.0f},     // the pond
        {-40.0f, 40.0f, -600.0f, -575.0f},    // behind the start
        {-600.0f, 600.0f, -600.0f, -585.0f},  // the ground's near edge
    }};

    // A depot between the runway and the ramp lane, a crane beside the slope.
    glm::vec3 shedAt{40.0f, 0.0f, -478.0f};
    glm::vec3 officeAt{38.0f, 0.0f, -430.0f};
    glm::vec3 craneAt{170.0f, 0.0f, -405.0f};

    float coneSpacing = 12.0f;  ///< along the lanes' edges
};

inline const SandboxLayout& SandboxLayoutData() {
    static const SandboxLayout layout;
    return layout;
}

}  // namespace gh
