#pragma once
#include <glm/glm.hpp>

namespace gh {

/// Where things are on the test track, in metres. Trucks drive along +Z; each feature
/// has its own lane with a start spot before it.
struct TestTrackLayout {
    // Ground: a flat heightfield square with a basin for the water.
    float groundHalfSize = 600.0f;
    float groundSpacing = 4.0f;
    glm::vec2 basinMin{300.0f, 300.0f};
    glm::vec2 basinMax{380.0f, 380.0f};
    float basinDepth = 2.0f;
    float waterLevel = -0.6f;

    glm::vec3 runwayStart{0.0f, 0.0f, -500.0f};

    // Ramp: a slab climbing at rampDeg from rampFoot, with a plateau at the top.
    float rampDeg = 15.0f;
    glm::vec3 rampFoot{80.0f, 0.0f, -440.0f};
    float rampLength = 40.0f;  ///< along the slope
    float rampWidth = 12.0f;
    float rampPlateau = 30.0f;
    glm::vec3 rampStart{80.0f, 0.0f, -500.0f};

    float slopeDeg = 25.0f;
    glm::vec3 slopeFoot{140.0f, 0.0f, -440.0f};
    float slopeLength = 30.0f;
    float slopeWidth = 12.0f;
    float slopePlateau = 20.0f;
    glm::vec3 slopeStart{140.0f, 0.0f, -470.0f};

    // Bumps: a lane of rounded humps, offset left to right so the body rocks.
    glm::vec2 bumpsMin{194.0f, -450.0f};
    glm::vec2 bumpsMax{206.0f, -300.0f};
    float bumpHeight = 0.15f;
    float bumpWavelength = 3.0f;
    float bumpsSpacing = 0.5f;
    glm::vec3 bumpsStart{200.0f, 0.0f, -480.0f};

    // Low-grip patch: mud standing a hair above the ground so wheels on it hit it first.
    glm::vec2 lowGripMin{-92.0f, -520.0f};
    glm::vec2 lowGripMax{-68.0f, -300.0f};
    float lowGripRise = 0.02f;
    float lowGrip = 0.25f;
    glm::vec3 lowGripStart{-80.0f, 0.02f, -505.0f};
};

/// The one layout of the track.
inline const TestTrackLayout& TrackLayout() {
    static const TestTrackLayout layout;
    return layout;
}

}  // namespace gh
