/*
 * Starts the engine's ad client with the scene; its completion callback is empty because nothing
 * here waits for it.
 */
#include "game/ads/initialize_ads.h"

#include "game/ads/ad_network.h"

namespace gh {

void InitializeAds::Start() {
    AdNetworkOf(engine()).Initialize([] {});
}

}  // namespace gh
