#pragma once
#include "engine/core/image_data.h"

namespace gh::ow {

/// The open world's HUD icons, drawn in code white on clear (an Image's colour tints them).
/// Each is drawn once per process; safe from a scene-building thread.
struct HudIcons {
    static ImagePtr Coin();       ///< a coin with a rim
    static ImagePtr FuelPump();   ///< a pump with its hose
    static ImagePtr Lightning();  ///< the boost bolt
    static ImagePtr Pause();      ///< two bars
    static ImagePtr Music();      ///< a pair of notes
    static ImagePtr MusicOff();   ///< the notes struck through
    static ImagePtr Clock();      ///< a clock face at ten past two
    static ImagePtr Crate();      ///< a crate with a cross brace
    static ImagePtr Star();
    static ImagePtr RoundedBar();  ///< a rounded bar, for gauge tracks and fills
};

}  // namespace gh::ow
