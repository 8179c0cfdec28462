#pragma once
#include <glm/glm.hpp>

#include "game/content/palette.h"

/// The driving HUD's look, shared by every driving scene: one set of colours and sizes
/// (reference units of the 1280 x 720 canvas).
namespace gh::hud {

// Colours: light controls on dark glass, with the game's gold as the accent.
inline constexpr glm::vec4 kPlate = {0.06f, 0.08f, 0.11f, 0.58f};   ///< panels
inline constexpr glm::vec4 kPlateEdge = {1.0f, 1.0f, 1.0f, 0.22f};  ///< rims and tracks
inline constexpr glm::vec4 kInk = {1.0f, 1.0f, 1.0f, 1.0f};         ///< text and icons
inline constexpr glm::vec4 kInkDim = {0.82f, 0.86f, 0.9f, 0.9f};    ///< labels
inline constexpr glm::vec4 kOutline = {0.0f, 0.0f, 0.0f, 0.8f};     ///< text rim
inline constexpr glm::vec4 kAccent = palette::kGold;                ///< gauges, highlights
inline constexpr glm::vec4 kGo = {0.36f, 0.8f, 0.42f, 1.0f};        ///< accelerator
inline constexpr glm::vec4 kStop = {0.9f, 0.3f, 0.26f, 1.0f};       ///< brake / reverse
inline constexpr glm::vec4 kPressed = {0.75f, 0.75f, 0.75f, 1.0f};  ///< pressed tint
inline constexpr glm::vec4 kPanelBox = {0.08f, 0.1f, 0.14f, 0.94f};  ///< a panel over the HUD
inline constexpr glm::vec4 kDim = {0.0f, 0.0f, 0.0f, 0.45f};         ///< behind a modal panel
inline constexpr glm::vec4 kBlue = {0.3f, 0.6f, 0.95f, 1.0f};
inline constexpr glm::vec4 kOrange = {0.93f, 0.5f, 0.16f, 1.0f};

// Sizes. Every touch target is at least kMinTouch across.
inline constexpr float kMinTouch = 96.0f;
inline constexpr float kMargin = 36.0f;          ///< from the screen edge
inline constexpr float kWheelDiameter = 290.0f;  ///< steering wheel
inline constexpr float kArrowButton = 150.0f;    ///< left / right buttons
inline constexpr float kArrowGap = 36.0f;
inline constexpr glm::vec2 kGasPedal{132.0f, 236.0f};
inline constexpr glm::vec2 kBrakePedal{132.0f, 176.0f};
inline constexpr float kPedalGap = 28.0f;
inline constexpr float kRoundButton = 104.0f;  ///< camera switch and friends
inline constexpr float kGauge = 176.0f;        ///< speed read-out
inline constexpr float kCorner = 18.0f;        ///< panel corner radius

// Text (line heights in reference units).
inline constexpr float kBigText = 64.0f;
inline constexpr float kBodyText = 30.0f;
inline constexpr float kSmallText = 22.0f;
inline constexpr float kOutlineWidth = 2.5f;

}  // namespace gh::hud
