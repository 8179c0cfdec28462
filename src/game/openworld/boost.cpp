/*
 * Holds the shared boost flag and registers its reset during static initialisation.
 */
#include "game/openworld/boost.h"

#include "game/process_state.h"

namespace gh {

bool Boost::boosted = false;

void Boost::ResetStatics() {
    boosted = false;
}

namespace {
const bool registered = RegisterStaticReset(&Boost::ResetStatics);
}  // namespace

}  // namespace gh
