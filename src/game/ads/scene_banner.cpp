/*
 * Requests a banner when the scene starts and takes it down when the component is destroyed,
 * keeping it in a process-wide static in between.
 */
#include "game/ads/scene_banner.h"

#include "engine/core/log.h"
#include "game/ads/ad_network.h"
#include "game/process_state.h"

namespace gh {

std::shared_ptr<BannerView> SceneBanner::bannerAd;
// Initialised for its side effect: it registers a callback that drops the static's reference on a
// reset.
const bool SceneBanner::registered_ = RegisterStaticReset([] { bannerAd = nullptr; });

void SceneBanner::Start() {
    AdNetworkOf(engine()).Initialize(AdAppId());
    ShowBannerAd();
    // Written when the ad is asked for, not when it arrives.
    Log::Write("baner is loaded!!! Great");
}

void SceneBanner::ShowBannerAd() {
    AdNetworkClient& client = AdNetworkOf(engine());
    const AdRequest request = client.BuildRequest();
    bannerAd = client.CreateBannerView(AdBannerUnitId(), AdSize::SmartBanner, AdPosition::Top);
    bannerAd->LoadAd(request);
}

void SceneBanner::OnDestroy() {
    // The pointer is kept, but the house network's banner remembers being destroyed and ignores a
    // late answer.
    if (bannerAd) bannerAd->Destroy();
}

void SceneBanner::ListOperations(OperationList& ops) {
    ops.add("ShowBannerAd", &SceneBanner::ShowBannerAd);
}

}  // namespace gh
