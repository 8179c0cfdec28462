/*
 * Handles the two answers on the rating panel, which Start hides; both answers go through the same
 * closing step.
 */
#include "game/openworld/rate_game_open_world.h"

#include "game/openworld/web_address.h"

namespace gh {

void RateGameOpenWorld::Start() {
    SetActive(RatePannel, false);
}

void RateGameOpenWorld::RateGameOpenW() {
    CloseRatePannelOpenW();
    OpenSecureWebAddress(engine(), StorePageAddress());
}

// An unset rateBox is skipped, and the panel still closes. RateGameOpenW calls this before it
// opens the page.
void RateGameOpenWorld::CloseRatePannelOpenW() {
    if (GameObject* box = rateBox.get()) box->Destroy();
    SetActive(RatePannel, false);
}

void RateGameOpenWorld::ListOperations(OperationList& ops) {
    ops.add("RateGameOpenW", &RateGameOpenWorld::RateGameOpenW);
    ops.add("CloseRatePannelOpenW", &RateGameOpenWorld::CloseRatePannelOpenW);
}

void RateGameOpenWorld::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "RatePannel", RatePannel);
    RequireRef(missing, "rateBox", rateBox);
}

}  // namespace gh
