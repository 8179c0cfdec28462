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
    // Goals on the compass and the maps, one shape a kind.
    static ImagePtr Pin();           ///< a map pin with its point down: the cargo drop-off
    static ImagePtr Bricks();        ///< three courses of bricks: the brick yard
    static ImagePtr Barrel();        ///< a barrel with two hoops: the quick delivery
    static ImagePtr House();         ///< a house with a door: the building site
    static ImagePtr Pointer();       ///< a notched arrowhead pointing up: the truck on a map
    static ImagePtr CompassArrow();  ///< an arrow with a shaft, pointing up
    static ImagePtr GoalRing();      ///< a thin ring round the goal on a map
};

}  // namespace gh::ow
