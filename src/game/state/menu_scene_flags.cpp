/*
 * Gives fourteen separate flags a number so that code can loop over them; the search and the
 * registered reset both go through the same lookup.
 */
#include "game/state/menu_scene_flags.h"

#include <cassert>

#include "game/process_state.h"

namespace gh {

bool& MenuSceneFlags::Truck(int n) {
    // The table holds addresses, so writing through the returned reference changes the named flag
    // itself. Number 1 sits at index 0.
    static bool* const flags[14] = {&truck1, &truck2,  &truck3,  &truck4,  &truck5,
                                    &truck6, &truck7,  &truck8,  &truck9,  &truck10,
                                    &truck11, &truck12, &truck13, &truck14};
    assert(n >= 1 && n <= 14);
    return *flags[n - 1];
}

int MenuSceneFlags::FirstSet() {
    // The lowest number wins: with truck3 and truck7 both set, the result is 3.
    for (int n = 1; n <= 14; ++n)
        if (Truck(n)) return n;
    return 0;
}

namespace {
const bool registered = RegisterStaticReset([] {
    for (int n = 1; n <= 14; ++n) MenuSceneFlags::Truck(n) = false;
    MenuSceneFlags::truckSelected = false;
});
}  // namespace

}  // namespace gh
