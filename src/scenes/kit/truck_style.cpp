/*
 * Holds the fixed table of truck looks and returns one entry by truck number. The entries stand in
 * truck-table order and carry no number of their own, so moving a line gives its look to another
 * truck. A field left out of an entry takes its default from TruckStyle: no entry sets stripeOn,
 * so each truck here has its stripe.
 */
#include "scenes/kit/truck_style.h"

#include <array>
#include <cassert>

namespace gh {
namespace {

using B = TruckBody;
namespace p = palette;

// One line a truck, in truck-table order (number 1 first).
const std::array<TruckStyle, 14> kStyles{{
    {.body = B::PickupBed, .stripe = p::kPaintWhite},  // Sparrow
    {.body = B::PickupBed,
     .stripe = p::kPaintYellow,
     .roofLights = true,
     .roofRack = true},                                               // Marten
    {.body = B::Flatbed, .stripe = p::kPaintBlack, .bullBar = true},  // Wren
    {.body = B::Dropside,
     .stripe = p::kPaintYellow,
     .bullBar = true,
     .spareWheel = true},                                             // Badger
    {.body = B::BoxBody, .stripe = p::kPaintBlue, .sunVisor = true},  // Heron
    {.body = B::PickupBed, .stripe = p::kPaintWhite, .roofLights = true, .bullBar = true},  // Lynx
    {.body = B::StakeBed, .stripe = p::kPaintYellow, .roofRack = true},                     // Otter
    {.body = B::Tipper, .stripe = p::kPaintBlack, .beacon = true},            // Kestrel
    {.body = B::StakeBed, .stripe = p::kPaintOrange, .exhaustStacks = true},  // Bison
    {.body = B::BoxBody,
     .stripe = p::kPaintYellow,
     .exhaustStacks = true,
     .sunVisor = true},                                                                    // Moose
    {.body = B::Dropside, .stripe = p::kPaintOrange, .beacon = true, .spareWheel = true},  // Walrus
    {.body = B::Tipper,
     .stripe = p::kPaintWhite,
     .exhaustStacks = true,
     .beacon = true},  // Mammoth
    {.body = B::Flatbed,
     .stripe = p::kPaintYellow,
     .bullBar = true,
     .exhaustStacks = true,
     .sunVisor = true},  // Rhino
    {.body = B::BoxBody,
     .stripe = p::kPaintWhite,
     .roofLights = true,
     .exhaustStacks = true,
     .sunVisor = true},  // Titan
}};

}  // namespace

const TruckStyle& TruckStyleByNumber(int number) {
    // Numbers start at 1 and the array at 0: number 4 reads kStyles[3], the Dropside with a bull
    // bar and a spare wheel. The reference points into static data, so callers may keep it.
    assert(number >= 1 && number <= static_cast<int>(kStyles.size()));
    return kStyles[number - 1];
}

}  // namespace gh
