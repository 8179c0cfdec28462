#pragma once
#include <glm/glm.hpp>

#include "game/content/palette.h"

/// The front end's look: the menus, the level panels and the loading screen share it (sizes
/// in reference units of the 1280 x 720 canvas).
namespace gh::menu_style {

/// `c` with alpha `a` (reads x..z: the members the palette initialises).
constexpr glm::vec4 Alpha(const glm::vec4& c, float a) {
    return {c.x, c.y, c.z, a};
}

inline constexpr glm::vec4 kInk = palette::kPaintWhite;
inline constexpr glm::vec4 kInkDim = Alpha(palette::kConcrete, 0.9f);
inline constexpr glm::vec4 kPanel = Alpha(palette::Rgb(22, 26, 34), 0.86f);
inline constexpr glm::vec4 kPanelLight = Alpha(palette::Rgb(44, 52, 64), 0.9f);
inline constexpr glm::vec4 kScrim = Alpha(palette::Rgb(10, 12, 16), 0.7f);
/// A control that cannot be used now (a buy the gold does not cover).
inline constexpr glm::vec4 kDisabledTint{0.55f, 0.55f, 0.55f, 0.8f};
/// A panel over the menu (settings, a question): opaque enough that the title behind it
/// does not read through.
inline constexpr glm::vec4 kModalPanel = Alpha(palette::Rgb(22, 26, 34), 0.97f);
inline constexpr glm::vec4 kAccent = palette::kGold;
inline constexpr glm::vec4 kPrimary = palette::kPaintOrange;
inline constexpr glm::vec4 kSecondary = palette::Rgb(70, 82, 98);
inline constexpr glm::vec4 kGo = palette::kPaintGreen;
inline constexpr glm::vec4 kDanger = palette::kPaintRed;
inline constexpr glm::vec4 kFade = palette::Rgb(12, 14, 18);

inline constexpr float kCorner = 16.0f;
inline constexpr float kButtonHeight = 96.0f;  ///< touch targets are at least 96 across
inline constexpr float kTitleText = 88.0f;
inline constexpr float kHeadText = 44.0f;
inline constexpr float kBodyText = 32.0f;
inline constexpr float kSmallText = 24.0f;
/// The top strip the ad banner may take.
inline constexpr float kBannerRoom = 80.0f;

}  // namespace gh::menu_style
