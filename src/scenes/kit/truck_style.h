#pragma once
#include <glm/glm.hpp>

#include "game/content/palette.h"

namespace gh {

/// What sits behind the cab. Every kind leaves the load deck open on top: cargo rides on
/// the chassis top, where the truck's body collider ends.
enum class TruckBody {
    PickupBed,  ///< low painted sides and a tailgate
    Dropside,   ///< higher steel sides in panels
    Flatbed,    ///< wooden deck with a headboard and short stake pockets
    StakeBed,   ///< wooden deck with tall stakes and rails
    Tipper,     ///< deep painted tipping box with ribs
    BoxBody,    ///< tall open-top box with corner posts and a roll-up rear door frame
};

/// How one truck looks beyond its sizes and paint: the designer's table beside the truck
/// table, so each truck is recognisable at a glance.
struct TruckStyle {
    TruckBody body = TruckBody::PickupBed;
    glm::vec4 stripe = palette::kPaintWhite;  ///< side stripe (unpainted trim)
    bool stripeOn = true;
    bool roofLights = false;     ///< a bar of lamps on the cab roof
    bool bullBar = false;        ///< tubular guard in front of the grille
    bool exhaustStacks = false;  ///< chrome stacks behind the cab
    bool roofRack = false;       ///< rails over the cab roof
    bool beacon = false;         ///< an orange work beacon on the roof
    bool sunVisor = false;       ///< a visor over the windscreen
    bool spareWheel = false;     ///< a spare wheel behind the cab
};

/// The look of truck `number` (1..14).
const TruckStyle& TruckStyleByNumber(int number);

}  // namespace gh
