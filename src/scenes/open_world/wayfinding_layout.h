#pragma once
#include <glm/glm.hpp>

#include "game/content/palette.h"
#include "scenes/kit/hud_style.h"

/// Where the open world's way-finding and money read-outs stand, in reference units of the
/// 1280 x 720 canvas (y up, from the anchor named). Everything keeps clear of the controls
/// at 16:9 and wider: the readouts plate ends at x 476, the speed gauge starts at 936 from
/// the right edge's side, the boost button's top is 376 from the top.
namespace gh::ow::layout {

/// The compass at the top centre: a dial with the turning arrow, the goal's sign, its name
/// and its distance.
struct CompassDesc {
    glm::vec2 size{300.0f, 84.0f};
    float dial = 72.0f;
    float sign = 34.0f;
};
inline constexpr CompassDesc kCompass{};
/// The quick-delivery clock under the compass.
inline constexpr float kCountdownBelow = 94.0f;

/// The minimap under the speed gauge, by its top-right corner from the screen's.
struct MinimapDesc {
    glm::vec2 at{-hud::kMargin - hud::kRoundButton - 36.0f, -206.0f};
    float side = 160.0f;
    float span = 360.0f;  ///< metres across
    float pin = 22.0f;
    float truck = 26.0f;
};
inline constexpr MinimapDesc kMinimap{};

/// The pause panel's map of the whole world.
struct PauseMapDesc {
    float side = 470.0f;
    float pin = 30.0f;
    float truck = 34.0f;
};
inline constexpr PauseMapDesc kPauseMap{};

/// The pause panel's own parts beside the driving scenes' common design: the map on the
/// left, the legend over the buttons, the privacy link under them.
struct PauseLayout {
    float map = kPauseMap.side;
    float pad = 30.0f;
    float legendRow = 34.0f;
    float legendColumn = 230.0f;
    float privacyRoom = 60.0f;
    float privacyY = 48.0f;
};
inline constexpr PauseLayout kPause{};

/// Money pop-ups in a column between the readouts plate (down to 276) and the steering
/// wheel (from 394), the newest at the top.
struct PopupDesc {
    glm::vec2 at{hud::kMargin + 16.0f, -282.0f};  ///< from the top left
    glm::vec2 size{420.0f, 32.0f};
    int slots = 3;
    float lineSpacing = 38.0f;
};
inline constexpr PopupDesc kPopups{};

/// The first visit's hints: a banner along the bottom between the steering control (up to
/// x 372) and the brake pedal (328 short of the right edge), with its skip button at the
/// right end; its words wrap where the screen is narrow.
struct HintDesc {
    float left = 384.0f;
    float right = 340.0f;
    float height = 110.0f;
    float fromBottom = hud::kMargin;
    glm::vec2 skip{100.0f, 96.0f};
};
inline constexpr HintDesc kHint{};

/// Colours of the goals, the same as their markers in the world.
inline constexpr glm::vec4 kWarehouseColour = palette::kMarkerGreen;
inline constexpr glm::vec4 kDropOffColour = palette::kArrow;
inline constexpr glm::vec4 kSiteColour = palette::kWarningOrange;
inline constexpr glm::vec4 kQuickStartColour = palette::Rgb(150, 80, 220);
inline constexpr glm::vec4 kQuickColour = palette::Rgb(230, 60, 150);
inline constexpr glm::vec4 kStationColour = palette::kMarkerBlue;

}  // namespace gh::ow::layout
